// The editor's temporary run folders: its own removed when it ends, those of editors that
// crashed removed at the next start, a live editor's left alone, and a chart written where the
// designer asked kept.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/island_loader.hpp"
#include "program_run.hpp"

namespace hexisle::integration {
namespace {

std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(EditorRunsFolder, GoesWithItsEditorAndSweepsUpAfterCrashedOnes) {
    const TempDir dir("editor_runs");
    const std::filesystem::path temp = dir.path() / "tmp";
    // Beyond any process id the system hands out, so surely not running.
    const std::string crashed = "hexisle-editor-2147483600";
    const std::string running = "hexisle-editor-" + std::to_string(::getpid());
    for (const std::string& name : {crashed, running, std::string("hexisle-editor-notes")})
        std::filesystem::create_directories(temp / name / "play-1");

    const std::filesystem::path charts = dir.path() / "charts";
    const std::filesystem::path requests = dir.path() / "requests.jsonl";
    std::ofstream(requests) << R"({"cmd":"play_test","minutes":0.5})" << '\n'
                            << R"({"cmd":"balance","out":")" << charts.string() << R"("})" << '\n'
                            << R"({"cmd":"quit"})" << '\n';
    const int input = ::open(requests.c_str(), O_RDONLY);
    ASSERT_GE(input, 0);
    ProgramStart start;
    start.arguments = {"--edit", DefaultIslandPath().string(), "--control"};
    start.environment = {{"TMPDIR", temp.string()}};
    start.input = input;
    const Finished finished = RunProgram(start, dir);
    ::close(input);
    ASSERT_EQ(finished.exitCode, 0) << finished.err;
    EXPECT_EQ(finished.out.find("\"ok\":false"), std::string::npos) << finished.out;

    EXPECT_EQ(Names(temp), (std::set<std::string>{running, "hexisle-editor-notes"}));
    EXPECT_TRUE(std::filesystem::exists(charts / "balance.png")) << finished.out;
    EXPECT_NE(finished.out.find("\"temporary\":false"), std::string::npos);
}

}  // namespace
}  // namespace hexisle::integration
