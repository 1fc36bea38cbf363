// The island that tools/editor/blank_island.jsonl makes in the editor from an empty grid: valid
// after its last request, with every building kind, kits, tracks and placed decorations, and
// played by the bot from a fresh store until its last hex is bought.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/game_session.hpp"
#include "app/headless_runs.hpp"
#include "content/island_loader.hpp"
#include "editor/edit_control.hpp"

namespace hexisle {
namespace {

// Builds an island by feeding a script to the editor line by line, then reloads the saved file and
// lets the bot play it. The editor works on a copy of the default island in a test folder, and
// that folder also holds the bot's store. The bot has this many minutes to complete the island; a
// run that ends sooner than the last purchase has no completeMinute and fails.
constexpr double kBotMinutes = 110.0;

// The environment variable wins; without it the folder above the assets is taken as the source
// tree.
std::filesystem::path SourceDir() {
    const char* dir = std::getenv("HEXISLE_SOURCE_DIR");
    return dir ? std::filesystem::path(dir)
               : std::filesystem::path(HEXISLE_ASSETS_DIR).parent_path();
}

TEST(BlankIsland, TheScriptedIslandIsCompleteAndTheBotBuysItAll) {
    // Two levels up from the executable: /build/bin/tests gives /build/test-output/blank_island.
    // Emptying it first keeps files of an earlier run out of this one.
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
        "test-output" / "blank_island";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "store");
    const std::filesystem::path file = folder / "island.json";
    std::filesystem::copy_file(DefaultIslandPath(), file);

    {
        // The inner scope ends the editor and its control before the file is loaded again below.
        EditedIsland island = EditedIsland::Open(file);
        EditControl control(island, nullptr);
        std::ifstream script(SourceDir() / "tools" / "editor" / "blank_island.jsonl");
        ASSERT_TRUE(script) << "the script is missing";
        std::string line;
        while (std::getline(script, line))
            ASSERT_TRUE(Json::parse(control.Handle(line))["ok"]) << line;
        ASSERT_TRUE(island.valid()) << island.problems().front().problem;
        // The rest of the test reads the file, so edits left only in memory would not be played.
        EXPECT_FALSE(island.unsaved()) << "the script ends with a save";
    }

    const auto made = std::make_shared<const IslandData>(LoadIslandFile(file));
    std::set<std::string> kinds;
    // A template counts once a hex has both its hex type and its build type. Names go into a set,
    // so several hexes with one building count once.
    for (const HexData& hex : made->hexes)
        for (const BuildingTemplateData& building : made->buildings)
            if (building.hexType == hex.hexType && building.buildType == hex.buildType)
                kinds.insert(building.name);
    EXPECT_EQ(kinds.size(), made->buildings.size()) << "every building kind stands somewhere";
    EXPECT_FALSE(made->kits.empty());
    EXPECT_FALSE(made->tracks.empty());
    EXPECT_FALSE(made->props.empty());

    RunOptions options;
    options.dataDir = folder / "store";
    options.fresh = true;
    GameSession session(options, made);
    const BotRun run =
        PlayBot(session.world(), session.cellSize(), BotRunSettings{.minutes = kBotMinutes});
    session.world().Quit();
    EXPECT_EQ(run.summary.regions.size(), made->regions.size());
    EXPECT_TRUE(run.summary.completeMinute.has_value()) << SummaryTable(run.summary);
}

}  // namespace
}  // namespace hexisle
