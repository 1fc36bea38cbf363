// Runs of the built hexisle program, for tests of the whole program: to its end with its output
// in files, or kept running with requests fed to its standard input.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "run_rig.hpp"

// unistd.h declares it only with _GNU_SOURCE.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace hexisle::integration {

struct Finished {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The program sits in the build folder, one level above this test program.
inline std::filesystem::path ProgramPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "hexisle";
}

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ProgramStart {
    std::filesystem::path program = ProgramPath();
    std::vector<std::string> arguments{};
    std::filesystem::path workingDir{};                // empty: this process's
    std::map<std::string, std::string> environment{};  // set over this process's own
    std::string name = "run";                          // its output: <name>.out and <name>.err
    int input = -1;  // the read end of a pipe to become its standard input, or none
};

// A started program whose output goes to files in `dir`.
class RunningProgram {
  public:
    RunningProgram(const ProgramStart& start, const TempDir& dir);
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram() {
        if (child_ > 0)
            (void)Finish();
    }

    [[nodiscard]] pid_t pid() const noexcept { return child_; }
    // Waits for the end and reads the output back; the exit code is -1 for a program ended by
    // a signal.
    Finished Finish();

  private:
    std::filesystem::path out_;
    std::filesystem::path err_;
    pid_t child_ = 0;
};

inline RunningProgram::RunningProgram(const ProgramStart& start, const TempDir& dir)
    : out_(dir.path() / (start.name + ".out")), err_(dir.path() / (start.name + ".err")) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (start.input >= 0)
        posix_spawn_file_actions_adddup2(&actions, start.input, STDIN_FILENO);
    if (!start.workingDir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, start.workingDir.c_str());
    const std::string program = start.program.string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : start.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        if (!start.environment.contains(entry.substr(0, entry.find('='))))
            variables.push_back(entry);
    }
    for (const auto& [name, value] : start.environment)
        variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    if (posix_spawn(&child_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        child_ = 0;
    posix_spawn_file_actions_destroy(&actions);
}

inline Finished RunningProgram::Finish() {
    Finished finished;
    if (child_ > 0) {
        int status = 0;
        waitpid(child_, &status, 0);
        finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        child_ = 0;
    }
    finished.out = ReadAll(out_);
    finished.err = ReadAll(err_);
    return finished;
}

// Runs the program to its end.
inline Finished RunProgram(const ProgramStart& start, const TempDir& dir) {
    return RunningProgram(start, dir).Finish();
}

inline Finished RunProgram(const std::vector<std::string>& arguments, const TempDir& dir) {
    ProgramStart start;
    start.arguments = arguments;
    return RunProgram(start, dir);
}

}  // namespace hexisle::integration
