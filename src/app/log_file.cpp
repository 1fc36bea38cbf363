// LogFile: the folder, the rotation and one write per line.
#include "app/log_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace hexisle {
namespace {

// Takes log lines from construction on and keeps them in memory until Open has a file for them;
// Open writes the held lines first, so their order is kept, and later ones go straight to the
// file. WriteWhole carries on after a partial or interrupted write. A failed write is ignored by
// its callers, so a full disk loses lines but does not stop the program.
bool WriteWhole(int descriptor, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

LogFile::LogFile() {
    sinkId_ = Log::AddSink([this](const LogLine& line) { Take(line); });
}

LogFile::~LogFile() {
    // The sink holds `this`, so it has to go before the descriptor is closed and the members are
    // destroyed.
    Log::RemoveSink(sinkId_);
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::string LogFile::Format(const LogLine& line, double seconds) {
    char stamp[32];
    // The seconds are padded to eight places so that lines align: 12.3456 becomes "[  12.346] [".
    std::snprintf(stamp, sizeof stamp, "[%8.3f] [", seconds);
    std::string text = stamp;
    text += ToString(line.level);
    text += "] ";
    if (line.source == LogSource::Program)
        text += "hexisle: ";
    text += line.message;
    if (!line.context.empty())
        text += " (" + line.context + ")";
    text += '\n';
    return text;
}

bool LogFile::Open(const std::filesystem::path& folder, std::string* why) {
    std::error_code error;
    // Only a folder made here is closed to other users; one that already exists keeps its
    // permissions.
    if (!std::filesystem::exists(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (!error)
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    const std::filesystem::path file = folder / kFileName;
    // One earlier log is kept: the rename replaces the previous file if there is one.
    if (!error && std::filesystem::exists(file, error))
        std::filesystem::rename(file, folder / kPreviousFileName, error);
    // `why` is written only on failure and must not be null.
    if (error) {
        *why = folder.string() + ": " + error.message();
        return false;
    }
    // Only the owner may read the file, and programs started from this one do not inherit the
    // descriptor.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        *why = file.string() + ": " + std::strerror(errno);
        return false;
    }
    // Set only on success, so after a failed Open lines go on being held and another folder can be
    // tried.
    descriptor_ = descriptor;
    path_ = file;
    for (const std::string& text : held_)
        (void)WriteWhole(descriptor_, text);
    held_.clear();
    held_.shrink_to_fit();
    return true;
}

void LogFile::Take(const LogLine& line) {
    // Past the limit only Info lines are dropped; warnings and errors are still written.
    if (line.level == LogLevel::Info && infoDropped_)
        return;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    std::string text = Format(line, seconds);
    written_ += text.size();
    // Lines of all levels count towards the limit, held ones included. The line that crosses it
    // brings the notice, once: with a limit of 100 and 90 used, a 20-byte Info line is replaced by
    // the notice, while a warning follows it.
    if (written_ > kInfoBytes && !infoDropped_) {
        infoDropped_ = true;
        text = Format(LogLine{.level = LogLevel::Warning,
                              .source = LogSource::Program,
                              .message = kInfoDropped,
                              .context = {}},
                      seconds) +
               (line.level == LogLevel::Info ? std::string() : text);
    }
    if (descriptor_ >= 0)
        (void)WriteWhole(descriptor_, text);
    else
        held_.push_back(std::move(text));
}

}  // namespace hexisle
