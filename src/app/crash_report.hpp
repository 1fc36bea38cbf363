// The crash report: a fatal signal leaves one line on the terminal and in the log file.
#pragma once

#include <filesystem>

namespace hexisle {

// From now on a crash (segmentation fault, bus error, abort, floating-point or illegal
// instruction) writes "hexisle: crashed (signal N); the log is PATH" to stderr and to
// `logDescriptor` (when not -1), then ends the process as the signal would have.
void InstallCrashReport(int logDescriptor, const std::filesystem::path& logPath);

}  // namespace hexisle
