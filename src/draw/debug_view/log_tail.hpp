// The last lines of the engine log, kept for the inspector while it lives.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/core/log.hpp"

namespace hexisle {

class LogTail {
  public:
    static constexpr std::size_t kDefaultCapacity = 200;

    explicit LogTail(std::size_t capacity = kDefaultCapacity);
    ~LogTail();
    LogTail(const LogTail&) = delete;
    LogTail& operator=(const LogTail&) = delete;

    // Oldest first.
    [[nodiscard]] const std::deque<LogLine>& lines() const noexcept { return lines_; }

  private:
    std::deque<LogLine> lines_;
    std::size_t capacity_;
    int sinkId_;
};

}  // namespace hexisle
