// ProcessLauncher: starts a program from an argument vector, never through a shell.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace hexisle {

class ProcessLauncher {
  public:
    virtual ~ProcessLauncher() = default;
    // arguments[0] is the program, found on PATH. True when it was started; failures log.
    [[nodiscard]] virtual bool Launch(std::span<const std::string> arguments) = 0;
    // Collects programs that have ended since, logging those that failed.
    virtual void Poll() {}
};

// Starts nothing and keeps every argument vector, for tests and headless runs.
class RecordingProcessLauncher final : public ProcessLauncher {
  public:
    [[nodiscard]] bool Launch(std::span<const std::string> arguments) override {
        launches_.emplace_back(arguments.begin(), arguments.end());
        return succeeds_;
    }
    // Makes the next launches report failure, like a missing program.
    void SetSucceeds(bool succeeds) noexcept { succeeds_ = succeeds; }
    [[nodiscard]] const std::vector<std::vector<std::string>>& launches() const noexcept {
        return launches_;
    }

  private:
    std::vector<std::vector<std::string>> launches_;
    bool succeeds_ = true;
};

}  // namespace hexisle
