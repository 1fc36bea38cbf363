// Making, removing and sweeping up the editor's temporary run folders.
#include "app/editor_runs_folder.hpp"

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/log.hpp"

namespace hexisle {
namespace {

// Each process gets one folder, named by this prefix and its process id, so the name alone tells a
// later session whose it was. The constructor sweeps the parent for folders whose process is gone,
// clears its own path and makes it anew; the destructor removes it again. A failed removal is
// logged, while a failed creation throws from the constructor.
constexpr std::string_view kPrefix = "hexisle-editor-";

std::optional<pid_t> OwnerOf(const std::filesystem::path& folder) {
    const std::string name = folder.filename().string();
    if (!name.starts_with(kPrefix) || name.size() == kPrefix.size())
        return std::nullopt;
    pid_t pid = 0;
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, pid);
    // The digits must run to the end: "hexisle-editor-12x" stops at the x and has no owner. Zero
    // and negative ids are refused because kill() takes them for process groups.
    if (error != std::errc() || end != last || pid <= 0)
        return std::nullopt;
    return pid;
}

// A process we may not signal still runs.
bool Runs(pid_t pid) {
    // Signal 0 sends nothing and only tests whether the process exists.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

void Remove(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error)
        Log::ProgramWarning("Could not remove " + folder.string() + ": " + error.message());
}

void RemoveLeftOvers(const std::filesystem::path& parent) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(parent, error)) {
        const std::optional<pid_t> owner = OwnerOf(entry.path());
        if (owner && *owner != ::getpid() && !Runs(*owner) && entry.is_directory(error))
            Remove(entry.path());
    }
}

}  // namespace

EditorRunsFolder::EditorRunsFolder(const std::filesystem::path& parent)
    : path_(parent / (std::string(kPrefix) + std::to_string(::getpid()))) {
    RemoveLeftOvers(parent);
    // One of an earlier process that had this id.
    Remove(path_);
    std::filesystem::create_directories(path_);
}

EditorRunsFolder::~EditorRunsFolder() {
    Remove(path_);
}

}  // namespace hexisle
