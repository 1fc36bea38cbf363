// Initializable behaviours: phase order, the single initialization, failures that break it
// off, and destroy actions with and without a bound behaviour.
#include "frame/initializable_behaviour.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

#include "frame_test_types.hpp"
#include "platform/core/log.hpp"

namespace hexisle {
namespace {

using frame_test::Journal;
using frame_test::Phases;

// Follows behaviours from creation to destruction and checks what runs, in which order and how
// often. Journals and counters owned by each test record the phases and destroy actions. Outside a
// batch, adding a component to an active object initializes it at once; a batch or an inactive
// object delays that, which lets the tests set flags or force the phases first.
TEST(InitializableBehaviour, RunsThePhasesInOrderOnceAtCreation) {
    World world;
    Journal journal;
    GameObject& object = world.CreateObject("Hex");
    Phases& phases = object.AddComponent<Phases>(journal);
    EXPECT_EQ(journal, (Journal{"Hex.Pre", "Hex.Init", "Hex.Post"}));
    EXPECT_TRUE(phases.IsInitialized());
    EXPECT_FALSE(phases.IsInitializing());

    // A forced call, a disable and enable cycle and a world step are three chances to run the
    // phases again; the journal must stay at three entries.
    phases.ForceInitialize();
    phases.SetEnabled(false);
    phases.SetEnabled(true);
    world.Step(0.02f);
    EXPECT_EQ(journal.size(), 3u);
}

TEST(InitializableBehaviour, InitializeWhenEnabledWaitsForTheFirstEnablingOnly) {
    World world;
    Journal journal;
    GameObject& object = world.CreateObject("Car");
    Phases* phases = nullptr;
    {
        // The batch gives time to set both fields before initialization is decided; without it the
        // phases would have run inside AddComponent.
        World::CreationBatch batch(world);
        phases = &object.AddComponent<Phases>(journal);
        phases->initializeWhenEnabled = true;
        phases->SetEnabled(false);
    }
    EXPECT_TRUE(journal.empty()) << "created disabled: not initialized at creation";

    phases->SetEnabled(true);
    // The second enabling must add nothing to the journal.
    phases->SetEnabled(false);
    phases->SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"Car.Pre", "Car.Init", "Car.Post"}));
}

TEST(InitializableBehaviour, ForceInitializeBeforeCreationIsNotRepeatedAtCreation) {
    World world;
    Journal journal;
    GameObject& object = world.CreateObject("Late");
    // On an inactive object the component is added but not woken, so nothing has initialized it
    // yet.
    object.SetActive(false);
    Phases& phases = object.AddComponent<Phases>(journal);
    EXPECT_FALSE(phases.hasAwoken());

    phases.ForceInitialize();
    EXPECT_EQ(journal.size(), 3u);
    // Activation wakes the component, but the forced run counts as its one initialization.
    object.SetActive(true);
    EXPECT_TRUE(phases.hasAwoken());
    EXPECT_EQ(journal.size(), 3u);
}

class FailsInInitialize : public InitializableBehaviour {
  public:
    int attempts = 0;

  protected:
    void Initialize() override {
        // Counted before the throw, so failed attempts show up as well.
        ++attempts;
        throw std::runtime_error("broken");
    }
};

TEST(InitializableBehaviour, AnErrorInAPhaseLeavesItUninitializedForGood) {
    World world;
    LogCapture log;
    // The exception doesn't leave AddComponent: it is caught on the way and ends up in the log.
    auto& failing = world.CreateObject("Broken").AddComponent<FailsInInitialize>();
    EXPECT_TRUE(log.Contains("broken"));
    EXPECT_TRUE(failing.IsInitializing());
    EXPECT_FALSE(failing.IsInitialized());

    // The behaviour stays marked as initializing, and a forced retry neither throws nor reaches
    // Initialize again.
    EXPECT_NO_THROW(failing.ForceInitialize());
    EXPECT_EQ(failing.attempts, 1);
}

TEST(InitializableBehaviour, DestroyActionsRunInOrderAndCanBeWithdrawn) {
    World world;
    Journal journal;
    auto& owner = world.CreateObject("Owner").AddComponent<InitializableBehaviour>();
    // The actions are named objects because withdrawing one needs the same action that was
    // registered.
    const DestroyAction first([&] { journal.push_back("first"); });
    const DestroyAction second([&] { journal.push_back("second"); });
    const DestroyAction withdrawn([&] { journal.push_back("withdrawn"); });
    owner.RegisterDestroyAction(first);
    // Registered between the other two, so its removal also shows that the rest keep their order.
    owner.RegisterDestroyAction(withdrawn);
    owner.RegisterDestroyAction(second);
    owner.UnregisterDestroyAction(withdrawn);

    world.DestroyImmediate(owner.gameObject());
    EXPECT_EQ(journal, (Journal{"first", "second"}));
    EXPECT_TRUE(owner.IsDestroyed());
}

TEST(InitializableBehaviour, ABoundActionIsWithdrawnWhenItsBoundBehaviourDiesFirst) {
    World world;
    int runs = 0;
    auto& owner = world.CreateObject("Owner").AddComponent<InitializableBehaviour>();
    auto& bound = world.CreateObject("Bound").AddComponent<InitializableBehaviour>();
    const DestroyAction action([&] { ++runs; });
    // The second argument ties the action to another behaviour's life: if that one dies first, the
    // action must not run.
    owner.RegisterDestroyAction(action, &bound);

    world.DestroyImmediate(bound.gameObject());
    world.DestroyImmediate(owner.gameObject());
    // Had the binding been ignored, the owner's destruction would have made this 1.
    EXPECT_EQ(runs, 0);
}

TEST(InitializableBehaviour, ABoundActionStillRunsWhenTheOwnerDiesFirst) {
    World world;
    int runs = 0;
    auto& owner = world.CreateObject("Owner").AddComponent<InitializableBehaviour>();
    auto& bound = world.CreateObject("Bound").AddComponent<InitializableBehaviour>();
    owner.RegisterDestroyAction(DestroyAction([&] { ++runs; }), &bound);

    world.DestroyImmediate(owner.gameObject());
    // The binding withdraws the action only on the bound behaviour's death; here it is still
    // alive, so the action runs as usual.
    EXPECT_EQ(runs, 1);
    // The owner took its withdrawing action back: the bound behaviour's death runs nothing.
    world.DestroyImmediate(bound.gameObject());
    EXPECT_EQ(runs, 1);
}

TEST(InitializableBehaviour, BindingOneActionTwiceIsRefusedAfterAddingIt) {
    World world;
    int runs = 0;
    auto& owner = world.CreateObject("Owner").AddComponent<InitializableBehaviour>();
    auto& bound = world.CreateObject("Bound").AddComponent<InitializableBehaviour>();
    const DestroyAction action([&] { ++runs; });
    owner.RegisterDestroyAction(action, &bound);
    // The action joins the owner's list before the duplicate binding is noticed, so the exception
    // doesn't undo the addition.
    EXPECT_THROW(owner.RegisterDestroyAction(action, &bound), std::logic_error);

    world.DestroyImmediate(owner.gameObject());
    // One run for each registration, the refused one included.
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace hexisle
