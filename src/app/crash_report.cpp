// The crash report: the line is made before any crash, since a signal handler may only write.
#include "app/crash_report.hpp"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace hexisle {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL};

// A signal handler reaches nothing but statics; these are written once, before it can run.
struct CrashReport {
    char text[32][512];  // the line for each signal number below 32
    int logDescriptor = -1;
};
// In the file the line reads like the others, with no time: a handler cannot tell it safely.
constexpr const char* kFilePrefix = "[   crash] [error] ";
CrashReport gReport;

void WriteAll(int descriptor, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(descriptor, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

void Report(int signal) {
    const char* text = signal >= 0 && signal < 32 ? gReport.text[signal] : "hexisle: crashed\n";
    WriteAll(STDERR_FILENO, text);
    if (gReport.logDescriptor >= 0) {
        WriteAll(gReport.logDescriptor, kFilePrefix);
        WriteAll(gReport.logDescriptor, text);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void InstallCrashReport(int logDescriptor, const std::filesystem::path& logPath) {
    gReport.logDescriptor = logDescriptor;
    for (const int signal : kFatalSignals) {
        std::snprintf(gReport.text[signal], sizeof gReport.text[signal],
                      "hexisle: crashed (signal %d, %s); the log is %s\n", signal,
                      strsignal(signal), logPath.empty() ? "not kept" : logPath.c_str());
        std::signal(signal, Report);
    }
}

}  // namespace hexisle
