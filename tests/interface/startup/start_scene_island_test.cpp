// The start scene in front of the shipped island's game scene: launch to the first run's consent.
#include <memory>

#include <gtest/gtest.h>

#include "content/game_scene.hpp"
#include "content/island_loader.hpp"
#include "content/start_scene.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "world/hex_manager.hpp"

namespace hexisle {
namespace {

// Runs the real start scene and the default island file together, stepping fixed frames from
// launch until the consent button appears, and expects no warning on the way.
constexpr float kFrame = 1.f / 60.f;

void Seconds(World& world, float seconds) {
    // Adding 0.5 rounds to the nearest frame: 1.2 s gives 72 frames even if the division lands
    // just below that.
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame)
        world.Step(kFrame);
}

TEST(StartSceneOnTheIsland, LaunchBringsInTheIslandUnderTheLoadingScreenThenAsksForConsent) {
    World world;
    world.MakeCurrent();
    // Capturing starts before the island file is read, so warnings from loading it count in the
    // final check too.
    const LogCapture log;
    RegisterGameScene(world,
                      std::make_shared<const IslandData>(LoadIslandFile(DefaultIslandPath())));
    RegisterStartScene(world);
    OpenStartScene(world);

    Seconds(world, 1.2f);
    ASSERT_NE(world.FindScene(kGameSceneIndex), nullptr);
    ASSERT_NE(HexManager::Instance(), nullptr);
    EXPECT_TRUE(HexManager::Instance()->isInitialized) << "the registry's start-up has run";
    EXPECT_FALSE(world.Find(kStartCanvasName));
    EXPECT_TRUE(world.Find(kLoadScreenPath)) << "the island loads under the loading screen";

    // This makes 5.7 s since launch, past the 5 s at which the loading screen goes.
    Seconds(world, 4.5f);
    EXPECT_FALSE(world.Find(kLoadScreenPath));
    EXPECT_TRUE(world.Find(kPrivacyAcceptButtonPath));
    EXPECT_EQ(world.clock().timeScale(), 0.f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace hexisle
