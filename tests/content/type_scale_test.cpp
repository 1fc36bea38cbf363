// Every label the game builds takes its size from the type scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/content_options.hpp"
#include "content/game_scene.hpp"
#include "content/island_loader.hpp"
#include "content/start_scene.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/type_scale.hpp"

namespace hexisle {
namespace {

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kFrames = 30;

// The start scene, then the game scene of the shipped island with the cheats panel, each with
// the labels of its inactive panels.
TEST(TypeScale, EveryLabelOfBothScenesUsesAStepOfTheScale) {
    World world;
    world.MakeCurrent();
    world.System<ContentOptions>().cheatsEnabled = true;
    RegisterGameScene(world,
                      std::make_shared<const IslandData>(LoadIslandFile(DefaultIslandPath())));
    RegisterStartScene(world);
    OpenStartScene(world);
    const auto check = [&](const char* scene) {
        SCOPED_TRACE(scene);
        const std::vector<Text*> labels = world.FindObjectsOfType<Text>(true);
        ASSERT_FALSE(labels.empty());
        for (const Text* label : labels)
            EXPECT_TRUE(std::ranges::count(TypeScale::kSteps, label->fontSize()) == 1)
                << label->gameObject().ScenePath() << " at " << label->fontSize();
    };
    check("start");
    OpenGameScene(world);
    for (int i = 0; i < kFrames; ++i)
        world.Step(kFrameSeconds);
    check("game");
}

}  // namespace
}  // namespace hexisle
