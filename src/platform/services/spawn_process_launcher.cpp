// SpawnProcessLauncher: posix_spawnp and non-blocking waits.
#include "platform/services/spawn_process_launcher.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/log.hpp"

// unistd.h declares it only with _GNU_SOURCE.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace hexisle {
namespace {

// Starts programs with posix_spawnp and learns how they ended without ever blocking on them.
// Launch remembers each started child by its pid and joined command line; Poll asks after each
// one, logs failures and drops those that are over. Until a Poll, an ended child stays in the list
// and in the system's process table.
std::string Joined(std::span<const std::string> arguments) {
    std::string joined;
    for (const std::string& argument : arguments) {
        if (!joined.empty())
            joined += ' ';
        joined += argument;
    }
    return joined;
}

}  // namespace

SpawnProcessLauncher::~SpawnProcessLauncher() {
    // Ones still running are left to finish on their own; the system collects them after us.
    Poll();
}

// True means that the process was started, not that the program did its work; its exit status
// turns up in a later Poll.
bool SpawnProcessLauncher::Launch(std::span<const std::string> arguments) {
    if (arguments.empty() || arguments.front().empty()) {
        Log::Warning("No program to start");
        return false;
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers borrow the caller's strings, which only need to last until posix_spawnp
    // returns.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));  // posix_spawn's signature only
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // The error comes back as the return value, not through errno. A name without a slash is
    // looked up in PATH.
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("Could not start " + arguments.front() + ": " + std::strerror(error));
        return false;
    }
    children_.push_back({pid, Joined(arguments)});
    return true;
}

void SpawnProcessLauncher::Poll() {
    std::erase_if(children_, [](const Child& child) {
        int status = 0;
        // WNOHANG makes this return 0 while the child runs, its pid once it has ended, and -1 on
        // an error. After an end is reported the system may reuse the pid, so the entry must go in
        // this same pass.
        const pid_t done = waitpid(child.pid, &status, WNOHANG);
        if (done == 0)
            return false;  // still running
        if (done == child.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            return true;
        // An exit with 3 is logged as status 3; a child killed by a signal has no exit status and
        // takes the next branch.
        if (done == child.pid && WIFEXITED(status))
            Log::Warning("'" + child.command + "' failed with status " +
                         std::to_string(WEXITSTATUS(status)));
        else if (done == child.pid)
            Log::Warning("'" + child.command + "' ended abnormally");
        return true;  // done, or no longer ours to wait for
    });
}

}  // namespace hexisle
