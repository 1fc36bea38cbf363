// The passive and active ability systems: acting only while active, activators switching
// active abilities, and how each system learns about abilities.
#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "unit_test_types.hpp"
#include "units/active_ability_system.hpp"
#include "units/active_component.hpp"
#include "units/active_component_extensions.hpp"
#include "units/passive_system.hpp"

namespace hexisle {
namespace {

using units_test::Counter;
using units_test::Crate;
using units_test::Lamp;

// A crate with two passive counters, the second on a child object.
struct PassiveCrate {
    World world;
    PassiveSystem* system = nullptr;
    GameObject* root = nullptr;
    GameObject* child = nullptr;
    Counter* first = nullptr;
    Counter* second = nullptr;

    PassiveCrate() {
        // The system exists before the crate does, so it is in place when the counters are built.
        system = &PassiveSystem::CreateInstance(world);
        // A unit collects the abilities present when it is constructed, and the crate is added
        // before its counters. The batch holds construction back until both counters exist; it
        // closes when the constructor returns.
        World::CreationBatch batch(world);
        root = &world.CreateObject("Crate");
        child = &world.CreateObject("Lid", &root->transform());
        root->AddComponent<Crate>();
        first = &root->AddComponent<Counter>();
        second = &child->AddComponent<Counter>();
    }
};

TEST(PassiveSystem, ActsEveryFrameOnlyWhileAnAbilityIsActive) {
    PassiveCrate crate;
    // Asking again returns the system already in this world, so there is never a second one to act
    // on the same counters.
    EXPECT_EQ(&PassiveSystem::CreateInstance(crate.world), crate.system);
    crate.world.Step(0.02f);
    EXPECT_EQ(crate.system->activeAbilities().size(), 2u);
    // Two steps give two acts, so a counter already acts in the frame that initializes it.
    crate.world.Step(0.02f);
    EXPECT_EQ(crate.first->acts, 2);

    GameObject& blocker = crate.world.CreateObject("Blocker");
    // Both counts stay at 2 over the next step, although only the root's counter was given a
    // deactivator.
    crate.first->AddDeactivator(blocker);  // switches the child's counter off too
    crate.world.Step(0.02f);
    EXPECT_EQ(crate.first->acts, 2);
    EXPECT_EQ(crate.second->acts, 2);
    EXPECT_TRUE(crate.system->activeAbilities().empty());

    crate.first->RemoveDeactivator(blocker);
    crate.world.Step(0.02f);
    EXPECT_EQ(crate.first->acts, 3);
    EXPECT_EQ(crate.second->acts, 3);
}

// The first counter fails in each of the two frames. Two errors show that the failure is caught
// for each act and that the ability stays in the list to be tried again.
TEST(PassiveSystem, AFailingActIsLoggedAndTheOthersStillAct) {
    PassiveCrate crate;
    crate.first->fail = true;
    LogCapture log;
    crate.world.Step(0.02f);
    crate.world.Step(0.02f);
    EXPECT_EQ(crate.second->acts, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("counter jammed"));
}

TEST(PassiveSystem, ForgetsDisposedAbilitiesAndSurvivesSceneLoads) {
    PassiveCrate crate;
    crate.world.Step(0.02f);
    // No step follows the destruction, so both lists must drop the child's counter at once and not
    // in the next frame.
    crate.world.DestroyImmediate(*crate.child);
    EXPECT_EQ(crate.system->passiveAbilities().size(), 1u);
    EXPECT_EQ(crate.system->activeAbilities().size(), 1u);

    crate.world.RegisterScene(0, "Empty", [](World&, Scene&) {});
    // The load takes the crate with it while the system lives on as the same object. The fixture's
    // pointers to the crate and its counters must not be used after this.
    crate.world.LoadScene(0);
    crate.world.Step(0.02f);
    EXPECT_EQ(PassiveSystem::Instance(crate.world), crate.system);
    EXPECT_TRUE(crate.system->passiveAbilities().empty());
}

// A crate with a lamp (an active ability) and a counter below the lamp's object.
struct ActiveCrate {
    World world;
    ActiveAbilitySystem* system = nullptr;
    GameObject* root = nullptr;
    Lamp* lamp = nullptr;
    Counter* below = nullptr;

    // The spare component goes onto the root before the lamp, so the system can find it there when
    // it needs one for the lamp.
    explicit ActiveCrate(bool withSpareComponent = false) {
        // With the system started first, the lamp begins switched off. Without it the lamp would
        // come on in the first step like any other ability.
        system = ActiveAbilitySystem::CreateInstance(world);
        {
            World::CreationBatch batch(world);
            root = &world.CreateObject("Crate");
            GameObject& child = world.CreateObject("Bulb", &root->transform());
            root->AddComponent<Crate>();
            if (withSpareComponent)
                root->AddComponent<ActiveComponent>();
            lamp = &root->AddComponent<Lamp>();
            below = &child.AddComponent<Counter>();
        }
        // This step initializes the abilities, so the tests start from a settled state: lamp off,
        // and the counter below it off as well.
        world.Step(0.02f);
    }
};

TEST(ActiveAbilitySystem, AnActiveAbilityIsOnExactlyWhileAnActivatorHoldsIt) {
    ActiveCrate crate;
    ASSERT_NE(crate.system, nullptr);
    EXPECT_FALSE(crate.lamp->IsActive());
    EXPECT_FALSE(crate.below->IsActive());
    // Lacking an activator does not make an ability unavailable; only a deactivator from elsewhere
    // does.
    EXPECT_TRUE(ActiveComponentExtensions::IsAvailable(*crate.lamp));

    GameObject& hand = crate.world.CreateObject("Hand");
    GameObject& switchObject = crate.world.CreateObject("Switch");
    ActiveComponentExtensions::AddActivator(*crate.lamp, hand);
    ActiveComponentExtensions::AddActivator(*crate.lamp, switchObject);
    // The repeated activator counts once, which is why a single removal further down is enough to
    // switch the lamp off.
    ActiveComponentExtensions::AddActivator(*crate.lamp, switchObject);
    EXPECT_TRUE(crate.lamp->IsActive());
    EXPECT_TRUE(crate.below->IsActive());

    EXPECT_TRUE(ActiveComponentExtensions::RemoveActivator(*crate.lamp, hand));
    // The result tells whether the activator was held, so a second removal returns false and
    // changes nothing.
    EXPECT_FALSE(ActiveComponentExtensions::RemoveActivator(*crate.lamp, hand));
    EXPECT_TRUE(crate.lamp->IsActive());
    EXPECT_TRUE(ActiveComponentExtensions::RemoveActivator(*crate.lamp, switchObject));
    EXPECT_FALSE(crate.lamp->IsActive());
    EXPECT_FALSE(crate.below->IsActive());
}

TEST(ActiveAbilitySystem, OtherDeactivatorsStillWinAndMakeTheAbilityUnavailable) {
    ActiveCrate crate;
    GameObject& hand = crate.world.CreateObject("Hand");
    GameObject& blocker = crate.world.CreateObject("Blocker");
    crate.lamp->AddDeactivator(blocker);
    EXPECT_FALSE(ActiveComponentExtensions::IsAvailable(*crate.lamp));
    // The activator is kept although the lamp is blocked. Removing the blocker then switches the
    // lamp on without adding the activator again.
    crate.system->AddActivator(*crate.lamp, hand);
    EXPECT_FALSE(crate.lamp->IsActive());
    crate.lamp->RemoveDeactivator(blocker);
    EXPECT_TRUE(crate.lamp->IsActive());
}

TEST(ActiveAbilitySystem, ReusesASpareComponentAndRaisesActivatorEvents) {
    ActiveCrate crate(/*withSpareComponent=*/true);
    const std::vector<ActiveComponent*> components = crate.root->GetComponents<ActiveComponent>();
    // One component in total means the system took over the spare one instead of adding its own.
    ASSERT_EQ(components.size(), 1u);
    ActiveComponent& component = *components.front();
    EXPECT_EQ(component.ability(), crate.lamp);
    EXPECT_EQ(crate.system->ComponentOf(*crate.lamp), &component);

    std::vector<std::string> events;
    component.ActivatorAdded.Add(
        [&](ActiveComponent&, Object& a) { events.push_back("+" + a.DescribeForLog()); });
    component.ActivatorRemoved.Add(
        [&](ActiveComponent&, Object& a) { events.push_back("-" + a.DescribeForLog()); });
    GameObject& hand = crate.world.CreateObject("Hand");
    component.AddActivator(hand);
    // Adding the same activator again raises no event, so the list holds one entry for the adding
    // and one for the removal.
    component.AddActivator(hand);
    component.RemoveActivator(hand);
    EXPECT_EQ(events, (std::vector<std::string>{"+Hand", "-Hand"}));
}

TEST(ActiveAbilitySystem, ReleaseDropsTheActivatorsAndPickStartsOffAgain) {
    ActiveCrate crate;
    GameObject& hand = crate.world.CreateObject("Hand");
    crate.system->AddActivator(*crate.lamp, hand);
    Crate& unit = *crate.lamp->unit();
    unit.Release();
    // The component outlives the release and can still be looked up; only its activators are gone.
    // The hand still exists, yet it has to be added again after Pick to light the lamp.
    ActiveComponent& component = *crate.system->ComponentOf(*crate.lamp);
    EXPECT_EQ(component.ActivatorsCount(), 0);
    unit.Pick();
    EXPECT_FALSE(crate.lamp->IsActive());
}

// Looking up the instance does not start the system. Until CreateInstance is called, the lamp is
// an ordinary ability that is on from the first step, and adding an activator throws.
TEST(ActiveAbilitySystem, ActivatorsNeedTheSystemStarted) {
    World world;
    GameObject& root = world.CreateObject("Crate");
    {
        World::CreationBatch batch(world);
        root.AddComponent<Crate>();
        root.AddComponent<Lamp>();
    }
    world.Step(0.02f);
    Lamp& lamp = *root.GetComponent<Lamp>();
    EXPECT_TRUE(lamp.IsActive());
    EXPECT_EQ(ActiveAbilitySystem::Instance(world), nullptr);
    EXPECT_THROW(ActiveComponentExtensions::AddActivator(lamp, root), std::logic_error);
}

// Once started, the system is replaced on the next look-up if its object was destroyed. After Quit
// the look-up returns null, so nothing new is created while the world shuts down.
TEST(ActiveAbilitySystem, IsMadeAgainWhenMissingOnceStarted) {
    World world;
    ActiveAbilitySystem* first = ActiveAbilitySystem::CreateInstance(world);
    world.DestroyImmediate(first->gameObject());
    ActiveAbilitySystem* second = ActiveAbilitySystem::Instance(world);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject().name(), "ActiveAbilitySystem");
    world.Quit();
    EXPECT_EQ(ActiveAbilitySystem::Instance(world), nullptr);
}

}  // namespace
}  // namespace hexisle
