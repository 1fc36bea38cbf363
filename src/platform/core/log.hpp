// The engine log: three levels, an optional context object, a terminal sink and captures for tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hexisle {

class LogContext;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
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

    // The terminal sink prints warnings and errors; information lines only when verbose.
    static void SetTerminalLevel(LogLevel lowest);
    static void SetTerminalEnabled(bool enabled);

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
