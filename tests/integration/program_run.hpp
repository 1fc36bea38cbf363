// Runs of the built hexisle program: to its end with its output in files, or kept running with
// requests fed to its standard input.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_rig.hpp"

extern char** environ;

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

// The program started with `arguments`, its output going to files in `folder` under `name`; with
// `input`, the read end of a pipe becomes its standard input.
inline pid_t SpawnProgram(const std::vector<std::string>& arguments,
                          const std::filesystem::path& folder, const std::string& name,
                          int input = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = (folder / (name + ".out")).string();
    const std::string err = (folder / (name + ".err")).string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (input >= 0)
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    const std::string program = ProgramPath().string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

inline Finished WaitForProgram(pid_t child, const std::filesystem::path& folder,
                               const std::string& name) {
    Finished finished;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child)
        finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    finished.out = ReadAll(folder / (name + ".out"));
    finished.err = ReadAll(folder / (name + ".err"));
    return finished;
}

inline Finished RunProgram(const std::vector<std::string>& arguments, const TempDir& dir) {
    return WaitForProgram(SpawnProgram(arguments, dir.path(), "run"), dir.path(), "run");
}

}  // namespace hexisle::integration
