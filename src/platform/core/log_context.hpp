// What a log line may name as its context: anything that can describe itself for the log.
#pragma once

#include <string>

namespace hexisle {

class LogContext {
  public:
    virtual ~LogContext() = default;

    // What the log prints for this context; empty prints no context.
    [[nodiscard]] virtual std::string DescribeForLog() const { return {}; }
};

}  // namespace hexisle
