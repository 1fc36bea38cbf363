// SpawnProcessLauncher: POSIX process start-up for the desktop; children are collected later.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/services/process_launcher.hpp"

namespace hexisle {

// posix_spawnp with the argument vector as given, so no argument is ever parsed by a shell.
// The child's standard input is /dev/null: it must not eat the lines of the control protocol.
// Children are waited for without blocking in Poll; one that exits with a failure is logged.
class SpawnProcessLauncher final : public ProcessLauncher {
  public:
    SpawnProcessLauncher() = default;
    ~SpawnProcessLauncher() override;
    SpawnProcessLauncher(const SpawnProcessLauncher&) = delete;
    SpawnProcessLauncher& operator=(const SpawnProcessLauncher&) = delete;

    [[nodiscard]] bool Launch(std::span<const std::string> arguments) override;
    void Poll() override;
    [[nodiscard]] std::size_t runningCount() const noexcept { return children_.size(); }

  private:
    struct Child {
        pid_t pid;
        std::string command;  // for the log
    };
    std::vector<Child> children_;
};

}  // namespace hexisle
