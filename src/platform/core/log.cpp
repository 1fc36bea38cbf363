// The engine log's sinks and the terminal output.
#include "platform/core/log.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/core/log_context.hpp"

namespace hexisle {
namespace {

// Takes each log line to stderr, to the registered sinks, or to both. The level shortcuts and the
// shorter Write all end in the Write that takes a source, which decides on the terminal first and
// then calls the sinks in order. The settings and the sink list sit in one process-wide LogState
// that the static methods of Log share. LogCapture is an ordinary user of this: it holds a sink
// for its own lifetime and searches the lines it gathered.
struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    LogLevel terminalLevel = LogLevel::Warning;
    bool terminalEnabled = true;
    bool terminalGameLines = true;
};

// Built on first use, so logging from another file's static initializer finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Info(std::string_view message, const LogContext* context) {
    Write(LogLevel::Info, message, context);
}
void Log::Warning(std::string_view message, const LogContext* context) {
    Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, const LogContext* context) {
    Write(LogLevel::Error, message, context);
}

void Log::Write(LogLevel level, std::string_view message, const LogContext* context) {
    Write(level, LogSource::Game, message, context);
}

void Log::Write(LogLevel level, LogSource source, std::string_view message,
                const LogContext* context) {
    LogState& state = State();
    // The comparison relies on LogLevel being declared from mildest to gravest. Program lines get
    // past the game-lines switch but still have to reach the level: by default an Info line of
    // either source stays off the terminal.
    const bool toTerminal = state.terminalEnabled && level >= state.terminalLevel &&
                            (source == LogSource::Program || state.terminalGameLines);
    // A line nothing takes is not made: some carry a whole loaded save.
    if (!toTerminal && state.sinks.empty())
        return;
    std::string where = context ? context->DescribeForLog() : std::string();
    if (toTerminal) {
        // A string_view need not end in a null, so the length goes to printf as a precision, which
        // must be an int.
        const int length = static_cast<int>(message.size());
        if (source == LogSource::Program) {
            std::fprintf(stderr, "hexisle: %.*s\n", length, message.data());
        } else if (where.empty()) {
            std::fprintf(stderr, "[%s] %.*s\n", ToString(level).data(), length, message.data());
        } else {
            std::fprintf(stderr, "[%s] %.*s (%s)\n", ToString(level).data(), length, message.data(),
                         where.c_str());
        }
    }
    if (state.sinks.empty())
        return;
    // Sinks get a line that owns its text, because `message` may point at a caller's temporary.
    // `where` is moved from here, so the terminal output has to come first.
    const LogLine line{level, source, std::string(message), std::move(where)};
    // A sink may add or remove sinks; iterate over a snapshot.
    const std::vector<SinkEntry> sinks = state.sinks;
    // A sink added during this loop gets its first line from the next Write.
    for (const SinkEntry& entry : sinks)
        entry.sink(line);
}

void Log::SetTerminalLevel(LogLevel lowest) {
    State().terminalLevel = lowest;
}
void Log::SetTerminalEnabled(bool enabled) {
    State().terminalEnabled = enabled;
}
void Log::SetTerminalGameLines(bool shown) {
    State().terminalGameLines = shown;
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    // Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove
    // a newer sink.
    const int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay at one address and has to unregister in its
    // destructor.
    sinkId_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}
LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const LogLine& line : lines_)
        if (line.level == level)
            out.push_back(line.message);
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [text](const LogLine& line) {
        return line.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [level](const LogLine& l) { return l.level == level; }));
}

}  // namespace hexisle
