// The program's terminal and its log file: a bot run leaves the terminal to the summary and
// puts the game's diagnostics in hexisle.log; the program's own errors reach both.
#include <signal.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "program_run.hpp"
#include "run_rig.hpp"

namespace hexisle::integration {
namespace {

TEST(ProgramLog, ABotRunKeepsTheTerminalForTheSummaryAndTheLogForTheDiagnostics) {
    TempDir dir("program_log");
    const std::string data = (dir.path() / "data").string();
    const std::filesystem::path log = dir.path() / "data" / "hexisle.log";

    const Finished first = RunProgram({"--headless", "--bot", "--fresh", "--data-dir", data}, dir);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err, "") << "the design's error lines stay off the terminal";
    EXPECT_TRUE(first.out.ends_with("log                    " + log.string() + "\n")) << first.out;
    // Kept in memory now, because the next run moves this log to hexisle.log.1 and starts a new
    // one.
    const std::string firstLog = ReadAll(log);
    EXPECT_NE(firstLog.find("] [error] init (VideoAd)"), std::string::npos);
    EXPECT_NE(firstLog.find(" / 2 (Island/"), std::string::npos) << "a stock's chunk line";

    // Without --fresh this run goes on from the first one's store, which is what produces the line
    // about a loaded save checked below.
    const Finished again =
        RunProgram({"--headless", "--bot", "--minutes", "0.2", "--data-dir", data}, dir);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(ReadAll(dir.path() / "data" / "hexisle.log.1"), firstLog) << "the last run's log";
    const std::string secondLog = ReadAll(log);
    EXPECT_NE(secondLog.find("] [error] Loaded save save_SaveHexes+HexesSaves ("),
              std::string::npos);
    // The loaded save may be mentioned in the log, but its contents, such as this key, must not be
    // written out.
    EXPECT_EQ(secondLog.find("\"NeedSave\""), std::string::npos) << "a save logged whole";

    // The same kind of run with --verbose is the contrast: the diagnostics that were kept off the
    // terminal now appear there as well.
    const Finished verbose = RunProgram(
        {"--headless", "--bot", "--minutes", "0.2", "--data-dir", data, "--verbose"}, dir);
    EXPECT_NE(verbose.err.find("[error] init (VideoAd)"), std::string::npos) << verbose.err;
    EXPECT_NE(verbose.err.find("[info] "), std::string::npos);
}

TEST(ProgramLog, AStoreThatCannotOpenIsSaidOnTheTerminalAndInTheLog) {
    TempDir dir("program_log_store");
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    // Plain text in the place of the database makes opening it fail. The folder is created first
    // because a stream does not create missing folders.
    std::ofstream(data / "settings.db") << "these are not the store's pages";
    const Finished run =
        RunProgram({"--headless", "--bot", "--minutes", "0.2", "--data-dir", data.string()}, dir);
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_TRUE(run.err.starts_with("hexisle: ")) << run.err;
    // The first line without its line break, so that the very same text can be looked for behind
    // the log's own prefix.
    const std::string message = run.err.substr(0, run.err.find('\n'));
    EXPECT_NE(ReadAll(data / "hexisle.log").find("] [error] " + message), std::string::npos)
        << message;
}

TEST(ProgramLog, ACrashIsSaidOnTheTerminalAndInTheLog) {
    TempDir dir("program_log_crash");
    const std::filesystem::path data = dir.path() / "data";
    ProgramStart start;
    // Far more game time than the test needs, so the program is still playing when the signal
    // arrives.
    start.arguments = {"--headless", "--bot", "--minutes", "600", "--data-dir", data.string()};
    // RunProgram would return only after the end; the signal needs the process id of a program
    // still running.
    RunningProgram running(start, dir);
    // Once the game has made its first lines it is well under way.
    for (int wait = 0; wait < 1000 && ReadAll(data / "hexisle.log").empty(); ++wait)
        usleep(10'000);
    kill(running.pid(), SIGSEGV);
    const Finished crashed = running.Finish();
    // -1 means that a signal ended the program: after reporting the crash it must still die of it,
    // not exit with a code.
    EXPECT_EQ(crashed.exitCode, -1);
    const std::string line = "hexisle: crashed (signal 11, Segmentation fault); the log is " +
                             (data / "hexisle.log").string() + "\n";
    // Compared whole, so nothing else may have reached the terminal, while the log need only end
    // with the same line.
    EXPECT_EQ(crashed.err, line);
    EXPECT_TRUE(ReadAll(data / "hexisle.log").ends_with("[   crash] [error] " + line));
}

}  // namespace
}  // namespace hexisle::integration
