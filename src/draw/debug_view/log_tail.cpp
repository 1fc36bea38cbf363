// Keeps a bounded tail of the log through a sink.
#include "draw/debug_view/log_tail.hpp"

namespace hexisle {

LogTail::LogTail(std::size_t capacity)
    : capacity_(capacity == 0 ? 1 : capacity), sinkId_(Log::AddSink([this](const LogLine& line) {
          lines_.push_back(line);
          if (lines_.size() > capacity_)
              lines_.pop_front();
      })) {}

LogTail::~LogTail() {
    Log::RemoveSink(sinkId_);
}

}  // namespace hexisle
