// The cheats panel: absent from runs without cheats; otherwise its button toggles it and its
// actions add coins and set the walking speed.
#include "interface/tools/cheats_manager.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/button.hpp"
#include "production/resources_manager.hpp"
#include "worker/phys_move_ability.hpp"
#include "world/character.hpp"

namespace hexisle {
namespace {

// Builds a small world holding a coin manager, a tagged worker, a panel and a button, then drives
// the cheats component with frames, clicks and direct calls. Make wires the scene and returns the
// component; a world step has to follow before the panel's state or the button's listeners are
// checked. The refs kept in the fixture let a test read the effects on the other objects.
struct Cheats : ::testing::Test {
    World world;
    Ref<GameObject> panel;
    Ref<Button> button;
    Ref<PhysMoveAbility> movement;
    Ref<ResourcesManager> coins;
    Ref<CheatsManager> cheats;

    Ref<CheatsManager> Make(bool enabled) {
        world.MakeCurrent();
        // Stays open until Make returns, so it spans the creations and the two fields set on the
        // manager at the end.
        World::CreationBatch batch(world);
        coins = world.CreateObject("ResourcesManager").AddComponent<ResourcesManager>();
        GameObject& worker = world.CreateObject("Worker");
        worker.SetTag(std::string(Character::kPlayerTag));
        worker.AddComponent<Character>();
        movement = worker.AddComponent<PhysMoveAbility>();
        panel = world.CreateObject("CheatsPanel");
        GameObject& toggle = world.CreateObject("CheatsButton");
        button = toggle.AddComponent<Button>();
        // Left in place, this would fail the test on the first click.
        button->AddListener([] { FAIL() << "the designer's listener is replaced"; });
        auto& manager = toggle.AddComponent<CheatsManager>();
        // The manager is given only this flag and the panel; the coins and the worker's movement
        // it has to find for itself.
        manager.cheatsEnabled = enabled;
        manager.cheatsCanv = panel;
        return manager;
    }
};

TEST_F(Cheats, WithoutCheatsThePanelAndItsButtonAreOff) {
    cheats = Make(false);
    world.Step(0.02f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST_F(Cheats, TheButtonTogglesThePanelAndTheActionsPayAndSpeedUp) {
    cheats = Make(true);
    world.Step(0.02f);
    ASSERT_EQ(button->listenerCount(), 1u);
    EXPECT_TRUE(button->Click());
    // The first click hides the panel, so with cheats on it starts out showing.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(button->Click());
    EXPECT_TRUE(panel->activeSelf());

    const std::int32_t before = coins->SoftResource();
    cheats->AddMoney();
    EXPECT_EQ(coins->SoftResource(), before + CheatsManager::kAddedCoins);
    // One below the largest 32-bit value: adding more than one coin must stop at 2147483647, not
    // wrap round to a negative sum.
    coins->SetSoftResource(std::numeric_limits<std::int32_t>::max() - 1);
    cheats->AddMoney();
    EXPECT_EQ(coins->SoftResource(), std::numeric_limits<std::int32_t>::max()) << "no overflow";

    cheats->SpeedUp();
    EXPECT_FLOAT_EQ(movement->Speed, 12.f);
    cheats->SpeedDefault();
    EXPECT_FLOAT_EQ(movement->Speed, 6.f);
}

}  // namespace
}  // namespace hexisle
