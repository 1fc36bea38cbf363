// The start scene in front of the game scene, as the app starts: the island comes in after the
// loader's wait with the engine set-up of a direct opening, and nothing of it doubles the start
// scene.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/game_scene.hpp"
#include "content/small_island.hpp"
#include "content/start_scene.hpp"
#include "interface/rate_us.hpp"
#include "platform/camera/camera.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "units/passive_system.hpp"
#include "units/unit_test_types.hpp"
#include "world/hex_manager.hpp"
#include "world/states.hpp"

namespace hexisle::content_test {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr std::string_view kRatedRegion = States::kRateUsRegion;

// Both scenes registered, the start scene opened; `registerGame` registers the game scene.
template <class RegisterGame>
struct RouteRig {
    explicit RouteRig(RegisterGame registerGame) {
        world.MakeCurrent();
        registerGame(world);
        RegisterStartScene(world);
        OpenStartScene(world);
    }
    void Seconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame)
            world.Step(kFrame);
    }

    World world;
};

// The small island with its second region renamed to the one that asks for a rating.
IslandData IslandWithRatedRegion() {
    IslandData island = SmallIsland();
    const std::string closed = island.regions[1].name;
    island.regions[1].name = std::string(kRatedRegion);
    island.regions[0].successors = {std::string(kRatedRegion)};
    for (HexData& hex : island.hexes)
        if (hex.region == closed)
            hex.region = std::string(kRatedRegion);
    return island;
}

States* RegionNamed(World& world, std::string_view name) {
    for (States* region : world.FindObjectsOfType<States>(true))
        if (region->stateName == name)
            return region;
    return nullptr;
}

TEST(StartRoute, TheIslandComesInAfterTheWaitAndServesItsRatingPromptFromTheStartScene) {
    const LogCapture log;
    RouteRig rig([](World& world) {
        RegisterGameScene(world, std::make_shared<const IslandData>(IslandWithRatedRegion()));
    });
    rig.Seconds(0.9f);
    EXPECT_EQ(rig.world.FindScene(kGameSceneIndex), nullptr);
    EXPECT_TRUE(rig.world.Find(kStartCanvasName));

    rig.Seconds(0.3f);
    ASSERT_NE(rig.world.FindScene(kGameSceneIndex), nullptr);
    ASSERT_NE(HexManager::Instance(), nullptr);
    EXPECT_TRUE(HexManager::Instance()->isInitialized);
    EXPECT_FALSE(rig.world.Find(kStartCanvasName));
    EXPECT_TRUE(rig.world.Find(kLoadScreenPath)) << "the island loads under the loading screen";

    // One prompt, one camera drawing: the start scene's camera went off with its canvas.
    EXPECT_EQ(rig.world.FindObjectsOfType<RateUs>(true).size(), 1u);
    const std::vector<Camera*> cameras = rig.world.FindObjectsOfType<Camera>();
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras.front(), Camera::Main(rig.world));

    States* rated = RegionNamed(rig.world, kRatedRegion);
    ASSERT_NE(rated, nullptr);
    EXPECT_FALSE(rig.world.Find(kRateButtonPath));
    rated->OpenMe();
    EXPECT_TRUE(rig.world.Find(kRateButtonPath)) << "the game's region reaches the start scene";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// The ability systems stand before the loaded scene's units initialize, so its passive
// abilities act from its first frame, as in a scene opened at once.
TEST(StartRoute, PassiveAbilitiesOfTheGameSceneTheLoaderBringsInAct) {
    RouteRig rig([](World& world) {
        world.RegisterScene(kGameSceneIndex, "Crates", [](World& into, Scene&) {
            GameObject& crate = into.CreateObject("Crate");
            crate.AddComponent<units_test::Crate>();
            crate.AddComponent<units_test::Counter>();
        });
    });
    rig.Seconds(1.2f);
    ASSERT_NE(rig.world.FindScene(kGameSceneIndex), nullptr);
    ASSERT_NE(PassiveSystem::Instance(rig.world), nullptr);
    EXPECT_EQ(PassiveSystem::Instance(rig.world)->activeAbilities().size(), 1u);
    EXPECT_GT(rig.world.FindObjectOfType<units_test::Counter>()->acts, 0);
}

}  // namespace
}  // namespace hexisle::content_test
