// The developer readouts show only in runs with cheats or after F3, and the resolution keeps
// adapting while they are hidden.
#include <string>

#include <gtest/gtest.h>

#include "content/content_options.hpp"
#include "content/game_scene.hpp"
#include "content/interface_prefab.hpp"
#include "content/small_island.hpp"
#include "content/tools_content.hpp"
#include "interface/tools/dynamic_resolution.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/text.hpp"

namespace hexisle::content_test {
namespace {

// Each value of the cheats switch gets a world of its own, so presses in the first pass cannot
// carry over into the second.
TEST(DeveloperReadouts, ShowWithCheatsOrAfterF3AndHideAgainOnTheNext) {
    for (const bool cheats : {false, true}) {
        SCOPED_TRACE(cheats);
        World world;
        world.MakeCurrent();
        // The switch is set before the scene is registered and opened, so it already holds when
        // the labels come into being.
        world.System<ContentOptions>().cheatsEnabled = cheats;
        RegisterGameScene(world, std::make_shared<const IslandData>(SmallIsland()));
        OpenGameScene(world);
        world.Step(1.f / 60.f);
        // A label counts as shown only if it is found, active along with its parents, and its Text
        // is enabled. A label that cannot be found counts as hidden.
        const auto shown = [&world](std::string_view name) {
            const GameObject* label =
                world.Find(std::string(kCanvasName) + "/" + std::string(name));
            return label && label->activeInHierarchy() && label->GetComponent<Text>()->enabled();
        };
        for (const std::string_view name : {kFpsLabelName, kResolutionLabelName, kKeysLabelName})
            EXPECT_EQ(shown(name), cheats) << name;
        // Each press flips the readouts. Without cheats the first press gives false != true, so
        // they show, and the second gives false != false, so they hide. With cheats the first
        // press hides them and the second brings them back.
        for (const bool oddPress : {true, false}) {
            // The key goes down and up before the step, so the next round's press is a new one and
            // not a key still held.
            world.System<EventSystem>().PushKeyDown(Key::F3);
            world.System<EventSystem>().PushKeyUp(Key::F3);
            world.Step(1.f / 60.f);
            EXPECT_EQ(shown(kFpsLabelName), cheats != oddPress);
            EXPECT_EQ(shown(kKeysLabelName), cheats != oddPress);
        }
        // After two presses the labels are back as they started. Without cheats this object must
        // therefore be active although its label began hidden: hiding has to act on the Text,
        // because deactivating the object would stop the DynamicResolution on it too.
        const GameObject* resolution =
            world.Find(std::string(kCanvasName) + "/" + std::string(kResolutionLabelName));
        ASSERT_NE(resolution, nullptr);
        EXPECT_TRUE(resolution->activeInHierarchy() &&
                    resolution->GetComponent<DynamicResolution>()->enabled());
    }
}

}  // namespace
}  // namespace hexisle::content_test
