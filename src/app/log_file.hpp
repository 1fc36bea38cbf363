// LogFile: every log line of a run in hexisle.log in the data folder, the run before's kept as
// hexisle.log.1.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.hpp"

namespace hexisle {

// Takes every line from its construction on; lines written before the folder is known are held
// and written once it is. Each line is written at once, so a crash loses none.
class LogFile {
  public:
    static constexpr const char* kFileName = "hexisle.log";
    static constexpr const char* kPreviousFileName = "hexisle.log.1";
    // Past this the file takes warnings and errors only: a long session's information lines
    // would fill the disk (a bot's 15 minutes make 5 MB of them).
    static constexpr std::size_t kInfoBytes = 64u << 20;
    static constexpr const char* kInfoDropped = "The log keeps warnings and errors only from here";

    LogFile();
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Creates the folder (owner only) when missing, keeps the last log as the previous one and
    // starts a new file. False with `why` when that fails: the run goes on without a file.
    bool Open(const std::filesystem::path& folder, std::string* why);

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    // The open file's descriptor, or -1; for the crash report.
    [[nodiscard]] int descriptor() const noexcept { return descriptor_; }

    // "[  12.345] [error] text (context)"; program lines read "hexisle: text".
    [[nodiscard]] static std::string Format(const LogLine& line, double seconds);

  private:
    void Take(const LogLine& line);

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::vector<std::string> held_;
    std::filesystem::path path_;
    int descriptor_ = -1;
    std::size_t written_ = 0;
    bool infoDropped_ = false;
    int sinkId_ = 0;
};

}  // namespace hexisle
