// Two games on one data folder: the built program refuses the second one with a message naming
// the folder and exit code 1, while the first plays on and keeps what it played.
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/settings/settings_store.hpp"
#include "program_run.hpp"
#include "run_rig.hpp"

namespace hexisle::integration {
namespace {

// The text and its newline go out in a single write, so the program reads whole request lines. A
// failed ASSERT here leaves only this helper; the calling test goes on.
void Send(int pipe, const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(write(pipe, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

// Order carries this test: the second game must start and end while the first is alive, and the
// store is opened only once the first has ended.
TEST(SecondGame, IsRefusedNamingTheFolderWhileTheFirstPlaysOnAndKeepsItsProgress) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << ProgramPath();
    TempDir dir("second_game");
    const std::filesystem::path data = dir.path() / "data";
    int requests[2];
    ASSERT_EQ(pipe(requests), 0);
    RunningProgram first({.arguments = {"--headless", "--control", "--fresh", "--seed", "1",
                                        "--data-dir", data.string()},
                          .name = "first",
                          .input = requests[0]},
                         dir);
    // The test only writes from here on. With its copy of the read end still open, a write after
    // the first game had ended could go into the pipe unnoticed.
    close(requests[0]);
    ASSERT_GT(first.pid(), 0);
    // The control session waits for its first request with the store open.
    Send(requests[1], R"({"cmd":"step","seconds":2})");
    // Polls for at most 200 × 50 ms = 10 s, so that the second game does not start before the
    // first has created its database.
    for (int wait = 0; wait < 200 && !std::filesystem::exists(data / "settings.db"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));

    const Finished second = RunProgram(
        {.arguments = {"--headless", "--bot", "--minutes", "0.1", "--data-dir", data.string()},
         .name = "second"},
        dir);
    EXPECT_EQ(second.exitCode, 1);
    // The process id ties the refusal to the first game, not just to some lock on the folder.
    EXPECT_NE(
        second.err.find("in use by another game (process " + std::to_string(first.pid()) + ")"),
        std::string::npos)
        << second.err;
    EXPECT_NE(second.err.find("data folder \"" + data.string() + "\""), std::string::npos)
        << second.err;
    EXPECT_TRUE(second.out.empty()) << second.out;

    // These requests are sent after the refusal, so their answers show that the first game still
    // plays.
    Send(requests[1], R"({"cmd":"step","seconds":3})");
    Send(requests[1], R"({"cmd":"state"})");
    Send(requests[1], R"({"cmd":"quit"})");
    // Closing the write end gives the program an end of input, so it cannot wait for further
    // requests while Finish waits for it.
    close(requests[1]);
    const Finished played = first.Finish();
    ASSERT_EQ(played.exitCode, 0) << played.err;
    std::istringstream answers(played.out);
    std::string line;
    Json state;
    // Every output line must be one JSON answer with a true "ok"; the last one that has "coins" is
    // kept as the state.
    while (std::getline(answers, line)) {
        const Json answer = Json::parse(line);
        EXPECT_TRUE(answer["ok"].get<bool>()) << line;
        if (answer.contains("coins"))
            state = answer;
    }
    ASSERT_FALSE(state.is_null()) << played.out;
    EXPECT_EQ(played.err.find("database is locked"), std::string::npos) << played.err;

    const auto store = SettingsStore::Open(data / "settings.db");
    EXPECT_EQ(store->GetInt("TestRes", state["coins"].get<int>()), state["coins"].get<int>());
    EXPECT_TRUE(store->HasKey("save_SaveHexes+HexesSaves")) << "the hex save of the first game";
}

}  // namespace
}  // namespace hexisle::integration
