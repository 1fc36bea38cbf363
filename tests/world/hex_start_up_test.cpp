// The registry's start-up: four frames, ids in hierarchy order, the log lines in order, restoring
// saved hexes, and the silent refund check at the end.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/fixture/fixture_island.hpp"

namespace hexisle {
namespace {

using fixture::FixtureIsland;

// Keeps only the four start-up messages, in the order they were logged. Other lines are dropped,
// so unrelated logging does not upset the comparisons.
std::vector<std::string> StartUpLines(const LogCapture& log) {
    static const std::vector<std::string_view> kLines = {
        HexManager::kRegistred, HexManager::kChangeStates, HexManager::kInitialized,
        HexManager::kHexOpened};
    std::vector<std::string> found;
    for (const LogLine& line : log.lines())
        if (std::ranges::find(kLines, line.message) != kLines.end())
            found.push_back(line.message);
    return found;
}

TEST(HexStartUp, RunsOverFourFramesWithIdsInHierarchyOrder) {
    // The capture is created before the island, so it is in place for whatever is logged from the
    // first frame on.
    LogCapture log;
    FixtureIsland island;
    HexManager& registry = island.hexManager();

    // Frames are stepped one at a time because each has its own result: nothing registered after
    // the first, six hexes with ids after the second, the first log line after the third, and the
    // other three lines with isInitialized after the fourth.
    island.Frames(1);
    EXPECT_TRUE(registry.hexes.empty()) << "frame 1 only collects";
    island.Frames(1);
    // An ASSERT, since the loop below indexes the list by position.
    ASSERT_EQ(registry.hexes.size(), 6u);
    const std::vector<std::string> order = {"Home", "Farm", "Mill", "Woods", "Shore", "Rock"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(registry.hexes[i]->name(), order[i]);
        EXPECT_EQ(registry.hexes[i]->hexId, static_cast<int>(i));
    }
    EXPECT_TRUE(StartUpLines(log).empty());

    island.Frames(1);
    EXPECT_EQ(StartUpLines(log), std::vector<std::string>{"HexManager: Registred"});
    EXPECT_FALSE(registry.isInitialized);

    island.Frames(1);
    EXPECT_TRUE(registry.isInitialized);
    EXPECT_EQ(StartUpLines(log),
              (std::vector<std::string>{"HexManager: Registred", "HexManager: ChangeStates",
                                        "HexManager: Initialized", "HexManager: HexOpened"}));
    EXPECT_TRUE(island.popUps().isActive) << "the silent refund check armed the offers";
    EXPECT_FALSE(log.Contains(std::string(HexManager::kNoBuildEmptyIcon)));
}

}  // namespace
}  // namespace hexisle
