// The engine log: three levels, two sources, an optional context object, a terminal sink and
// captures for tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hexisle {

class LogContext;

enum class LogLevel { Info, Warning, Error };

// Game lines are the game's own diagnostics (some at error level by design); program lines are
// what the program says about itself to the person who started it: no display, a store that
// cannot open, a refused file, a crash.
enum class LogSource { Game, Program };

struct LogLine {
    LogLevel level = LogLevel::Info;
    LogSource source = LogSource::Game;
    std::string message;
    std::string context;  // scene path of the context object, empty without one
};

class Log {
  public:
    static void Info(std::string_view message, const LogContext* context = nullptr);
    static void Warning(std::string_view message, const LogContext* context = nullptr);
    static void Error(std::string_view message, const LogContext* context = nullptr);
    static void Write(LogLevel level, std::string_view message,
                      const LogContext* context = nullptr);
    static void Write(LogLevel level, LogSource source, std::string_view message,
                      const LogContext* context = nullptr);
    // Program lines, for the app and the desktop front-end.
    static void ProgramInfo(std::string_view message) {
        Write(LogLevel::Info, LogSource::Program, message);
    }
    static void ProgramWarning(std::string_view message) {
        Write(LogLevel::Warning, LogSource::Program, message);
    }
    static void ProgramError(std::string_view message) {
        Write(LogLevel::Error, LogSource::Program, message);
    }

    // The terminal sink prints lines from `lowest` up: game lines as "[level] text (context)",
    // program lines as "hexisle: text". Without game lines it prints program lines only.
    static void SetTerminalLevel(LogLevel lowest);
    static void SetTerminalEnabled(bool enabled);
    static void SetTerminalGameLines(bool shown);

    using Sink = std::function<void(const LogLine&)>;
    // Returns an id for RemoveSink; sinks run in the order added.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects every line written while it lives; tests read `lines()`.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& lines() const { return lines_; }
    [[nodiscard]] std::vector<std::string> Messages(LogLevel level) const;
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<LogLine> lines_;
    int sinkId_ = 0;
};

std::string_view ToString(LogLevel level);

}  // namespace hexisle
