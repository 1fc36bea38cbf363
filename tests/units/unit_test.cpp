// Units and abilities: the order of construction and initialization, deactivators and their
// propagation, lookups and their cache, misuse reports, disposal and pooled reuse.
#include "units/unit.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "unit_test_types.hpp"

namespace hexisle {
namespace {

using units_test::Counter;
using units_test::Crate;
using units_test::Journal;
using units_test::Recorder;
using units_test::Sensor;
using units_test::SensorRecorder;

// Crate { Root } / A { A } / B { B }: a unit on the root, an ability on each level.
struct Tree {
    Journal journal;  // outlives the world, whose tear-down still writes to it
    World world;
    GameObject* root = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Crate* crate = nullptr;
    Recorder* rootAbility = nullptr;
    Recorder* aAbility = nullptr;
    Recorder* bAbility = nullptr;

    // Switching B off between construction and the first step gives an ability that is constructed
    // but not activated.
    explicit Tree(bool deactivateBBeforeFirstFrame = false) {
        {
            // The unit is added before its abilities and collects only those present at its
            // construction. The batch delays that until all three exist, which gives the order
            // Root, A, B.
            World::CreationBatch batch(world);
            root = &world.CreateObject("Root");
            a = &world.CreateObject("A", &root->transform());
            b = &world.CreateObject("B", &a->transform());
            crate = &root->AddComponent<Crate>();
            rootAbility = &root->AddComponent<Recorder>(journal);
            aAbility = &a->AddComponent<Recorder>(journal);
            bAbility = &b->AddComponent<Recorder>(journal);
        }
        if (deactivateBBeforeFirstFrame)
            b->SetActive(false);
        world.Step(0.02f);
    }
};

// Every Construct comes before the first Initialize, so an ability can count on the others being
// constructed. It cannot count on later ones being initialized: A is fully activated before B
// starts.
TEST(Unit, ConstructsAtCreationThenInitializesEachAbilityCompletelyBeforeTheNext) {
    Tree tree;
    const Journal expected = {"Root.Construct",  "A.Construct",      "B.Construct",
                              "Root.Initialize", "Root.OnActivated", "Root.Activated",
                              "A.Initialize",    "A.OnActivated",    "A.Activated",
                              "B.Initialize",    "B.OnActivated",    "B.Activated"};
    EXPECT_EQ(tree.journal, expected);
    EXPECT_TRUE(tree.crate->IsInitialized());
    EXPECT_EQ(tree.crate->abilities().size(), 3u);
    EXPECT_EQ(tree.bAbility->unit(), tree.crate);
}

TEST(Unit, AbilityInactiveAtInitializationActivatesWhenItsObjectIsEnabled) {
    Tree tree(/*deactivateBBeforeFirstFrame=*/true);
    EXPECT_FALSE(tree.bAbility->IsActive());
    EXPECT_EQ(std::count(tree.journal.begin(), tree.journal.end(), "B.OnActivated"), 0);

    // With the journal cleared, the comparison below also shows that enabling the object does not
    // initialize B a second time. No step is needed; the change takes effect at once.
    tree.journal.clear();
    tree.b->SetActive(true);
    EXPECT_TRUE(tree.bAbility->IsActive());
    EXPECT_EQ(tree.journal, (Journal{"B.OnActivated", "B.Activated"}));
}

// B is held twice, by its own deactivator and by the one that reaches it from the root. Lifting
// one hold must not lift the other, so B stays off until both are gone.
TEST(Unit, DeactivatorSwitchesOffEveryAbilityBelowUnlessAnotherHoldsIt) {
    Tree tree;
    GameObject& blocker = tree.world.CreateObject("Blocker");
    GameObject& other = tree.world.CreateObject("Other");
    tree.bAbility->AddDeactivator(other);

    tree.rootAbility->AddDeactivator(blocker);
    EXPECT_FALSE(tree.rootAbility->IsActive());
    EXPECT_FALSE(tree.aAbility->IsActive());
    EXPECT_FALSE(tree.bAbility->IsActive());
    // Root's transform holds A and, through A going off, B.
    EXPECT_EQ(tree.aAbility->DeactivatorsCount(), 1);

    tree.rootAbility->RemoveDeactivator(blocker);
    EXPECT_TRUE(tree.rootAbility->IsActive());
    EXPECT_TRUE(tree.aAbility->IsActive());
    EXPECT_FALSE(tree.bAbility->IsActive());

    tree.bAbility->RemoveDeactivator(other);
    EXPECT_TRUE(tree.bAbility->IsActive());
}

// Deactivators form a set, not a counter: adding one twice leaves a count of 1, and one removal
// clears it.
TEST(Unit, SameDeactivatorTwiceRemovedOnceLeavesTheAbilityActive) {
    Tree tree;
    GameObject& blocker = tree.world.CreateObject("Blocker");
    tree.aAbility->AddDeactivator(blocker);
    tree.aAbility->AddDeactivator(blocker);
    EXPECT_EQ(tree.aAbility->DeactivatorsCount(), 1);

    tree.journal.clear();
    tree.aAbility->RemoveDeactivator(blocker);
    EXPECT_TRUE(tree.aAbility->IsActive());
    EXPECT_EQ(tree.aAbility->DeactivatorsCount(), 0);
    // Activation reaches the inner ability first, so B is already on when A gets its own notice.
    // Initialization runs the other way, from the outside in.
    EXPECT_EQ(tree.journal,
              (Journal{"B.OnActivated", "B.Activated", "A.OnActivated", "A.Activated"}));
}

// Past the room kept inline, in every order of removal: the ability stays off until the last.
TEST(Unit, ManyDeactivatorsRemovedInAnyOrderLeaveItOffUntilTheLast) {
    constexpr int kBlockers = 5;
    // Each starting blocker gets a fresh tree, so no deactivator carries over from one order of
    // removal to the next.
    for (int firstRemoved = 0; firstRemoved < kBlockers; ++firstRemoved) {
        Tree tree;
        std::vector<GameObject*> blockers;
        for (int i = 0; i < kBlockers; ++i) {
            blockers.push_back(&tree.world.CreateObject("Blocker" + std::to_string(i)));
            tree.aAbility->AddDeactivator(*blockers.back());
            tree.aAbility->AddDeactivator(*blockers.back());
        }
        // Ten additions of five different blockers count as five.
        ASSERT_EQ(tree.aAbility->DeactivatorsCount(), kBlockers);
        for (int step = 0; step < kBlockers; ++step) {
            EXPECT_FALSE(tree.aAbility->IsActive()) << firstRemoved << "/" << step;
            // Steps of two around five blockers reach each of them once: starting at 0 the order
            // is 0, 2, 4, 1, 3. This needs an odd number of blockers; with an even one some would
            // be visited twice and others never.
            tree.aAbility->RemoveDeactivator(*blockers[(firstRemoved + step * 2) % kBlockers]);
            EXPECT_EQ(tree.aAbility->DeactivatorsCount(), kBlockers - step - 1);
        }
        EXPECT_TRUE(tree.aAbility->IsActive()) << firstRemoved;
        EXPECT_TRUE(tree.bAbility->IsActive()) << firstRemoved;
    }
}

TEST(Unit, DisablingTheComponentCountsAsADeactivator) {
    Tree tree;
    // Disabling A reaches B in the same way as a deactivator added to A, and enabling it again
    // lifts the hold on both.
    tree.aAbility->SetEnabled(false);
    EXPECT_FALSE(tree.aAbility->IsActive());
    EXPECT_FALSE(tree.bAbility->IsActive());
    tree.aAbility->SetEnabled(true);
    EXPECT_TRUE(tree.bAbility->IsActive());
}

TEST(Unit, GetAbilityFindsTheFirstOfItsClassAndTheFirstOfAnInterfaceAndRemembersThem) {
    Journal journal;  // outlives the world, whose tear-down still writes to it
    World world;
    GameObject& root = world.CreateObject("Root");
    GameObject& child = world.CreateObject("Child", &root.transform());
    Crate* crate = nullptr;
    Recorder* first = nullptr;
    SensorRecorder* sensing = nullptr;
    SensorRecorder* laterSensing = nullptr;
    {
        World::CreationBatch batch(world);
        crate = &root.AddComponent<Crate>();
        first = &root.AddComponent<Recorder>(journal);
        sensing = &child.AddComponent<SensorRecorder>(journal);
        child.AddComponent<Recorder>(journal);
        // A second match for the interface makes the order matter: a single look-up has to return
        // the earlier one, while GetAbilities lists both.
        laterSensing = &child.AddComponent<SensorRecorder>(journal);
    }
    EXPECT_EQ(crate->GetAbility<Recorder>(), first);
    EXPECT_EQ(crate->GetAbility<SensorRecorder>(), sensing);
    EXPECT_EQ(crate->GetAbility<Sensor>(), sensing);
    // Every ability matches this interface, so the answer is simply the first one the unit
    // collected.
    EXPECT_EQ(crate->GetAbility<IAbilityBase>(), first);
    EXPECT_EQ(crate->GetAbility<Counter>(), nullptr);
    EXPECT_EQ(crate->GetAbilities<Sensor>(), (std::vector<Sensor*>{sensing, laterSensing}));
    EXPECT_EQ(first->GetAbility<Sensor>(), sensing);

    // Answers come from the cache, a miss included.
    const std::size_t cached = crate->lookupCache().foundCount();
    EXPECT_EQ(crate->GetAbility<Sensor>(), sensing);
    EXPECT_EQ(crate->GetAbility<Counter>(), nullptr);
    // Repeating the questions adds nothing to the cache. Counter was asked for twice but is one
    // class, so it leaves one remembered miss.
    EXPECT_EQ(crate->lookupCache().foundCount(), cached);
    EXPECT_EQ(crate->lookupCache().missingCount(), 1u);

    Sensor* found = nullptr;
    // The class to look for comes from the type of the pointer, which receives the ability; the
    // result tells whether there was one.
    EXPECT_TRUE(crate->TryGetAbility(found));
    EXPECT_EQ(found, sensing);
}

TEST(Unit, LookupBeforeConstructionIsRememberedButExactClassesAreIndexedAtConstruction) {
    Journal journal;  // outlives the world, whose tear-down still writes to it
    World world;
    GameObject& root = world.CreateObject("Root");
    // An inactive object puts off the unit's construction, which leaves room to ask before any
    // ability has been collected.
    root.SetActive(false);
    Crate& crate = root.AddComponent<Crate>();
    SensorRecorder& sensing = root.AddComponent<SensorRecorder>(journal);
    ASSERT_FALSE(crate.IsConstructed());
    EXPECT_EQ(crate.GetAbility<Sensor>(), nullptr);
    EXPECT_EQ(crate.GetAbility<SensorRecorder>(), nullptr);

    root.SetActive(true);
    ASSERT_TRUE(crate.IsConstructed());
    // The early miss for the interface stays in force although a matching ability is now there.
    // Construction files abilities only under their exact class, which is why the next look-up
    // succeeds. Code that needs an interface must therefore not ask for it before the unit is
    // constructed.
    EXPECT_EQ(crate.GetAbility<Sensor>(), nullptr);
    EXPECT_EQ(crate.GetAbility<SensorRecorder>(), &sensing);
}

TEST(Unit, DestroyedAbilityReadsAsMissingAndIsSkippedLater) {
    Tree tree;
    EXPECT_EQ(tree.crate->GetAbilities<Recorder>().size(), 3u);
    // The unit itself lives on, so it has to skip the ability that is gone, both in look-ups and
    // in the later release.
    tree.world.DestroyImmediate(*tree.b);
    EXPECT_EQ(tree.crate->GetAbilities<Recorder>().size(), 2u);

    LogCapture log;
    // Clearing drops the entries from B's own destruction, so the list below shows only what the
    // release does.
    tree.journal.clear();
    tree.crate->Release();
    EXPECT_EQ(tree.journal, (Journal{"Root.Dispose", "A.Dispose"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Deactivation runs from the inside out, disposal and destruction from the outside in. The whole
// journal is compared, so a second disposal of any ability would fail the test.
TEST(Unit, DestructionDisposesEveryAbilityOnceWithoutReports) {
    Tree tree;
    LogCapture log;
    tree.journal.clear();
    tree.world.DestroyImmediate(*tree.root);
    // Disabling comes first (the scene's order); a switch-off reaches the inner abilities
    // before the ability's own notice. Then the unit disposes all in order.
    const Journal expected = {"B.OnDeactivated", "B.Deactivated",      "A.OnDeactivated",
                              "A.Deactivated",   "Root.OnDeactivated", "Root.Deactivated",
                              "Root.Dispose",    "A.Dispose",          "B.Dispose",
                              "Root.Destroy",    "A.Destroy",          "B.Destroy"};
    EXPECT_EQ(tree.journal, expected);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(Unit, AbilityListedBeforeItsUnitDisposesItselfWithoutAReport) {
    Journal journal;  // outlives the world, whose tear-down still writes to it
    World world;
    GameObject& root = world.CreateObject("Root");
    {
        World::CreationBatch batch(world);
        // Placed ahead of the unit on the same object, the ability is destroyed first and has to
        // dispose itself. The unit must then pass over it, which the count of 1 confirms.
        root.AddComponent<Recorder>(journal);
        root.AddComponent<Crate>();
    }
    world.Step(0.02f);
    LogCapture log;
    journal.clear();
    world.DestroyImmediate(root);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Root.Dispose"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(Unit, ReleaseAndPickRunAPooledUnitAgain) {
    Tree tree;
    tree.journal.clear();
    // A release disposes the abilities and leaves them inactive, but the journal gets no
    // deactivation notices, unlike when the objects are destroyed.
    tree.crate->Release();
    EXPECT_FALSE(tree.crate->IsInitialized());
    EXPECT_FALSE(tree.aAbility->IsInitialized());
    EXPECT_FALSE(tree.aAbility->IsActive());
    EXPECT_EQ(tree.journal, (Journal{"Root.Dispose", "A.Dispose", "B.Dispose"}));

    tree.journal.clear();
    tree.crate->Pick();
    EXPECT_TRUE(tree.bAbility->IsActive());
    EXPECT_EQ(tree.journal.front(), "Root.Initialize");
    // Three abilities with three entries each, Initialize, OnActivated and Activated, make nine.
    // Nothing is constructed again, and Pick does its work without waiting for a step.
    EXPECT_EQ(tree.journal.size(), 9u);
}

// The one valid call here is Release. The two steps on the unit and the one on the ability before
// it, and the two disposals after it, each log an error, which makes five. The journal shows only
// the disposal by Release.
TEST(Unit, RepeatedStepsAreReportedAndDoNothing) {
    Tree tree;
    LogCapture log;
    tree.journal.clear();
    tree.crate->Construct();
    tree.crate->Initialize();
    tree.aAbility->AbilityInitialize(tree.crate);
    tree.crate->Release();
    tree.crate->Dispose();
    tree.aAbility->AbilityDispose(tree.crate);
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_EQ(log.Messages(LogLevel::Error).front(), "std::exception");
    // The first report comes from the unit's repeated Construct, so its context is the name of the
    // unit's object.
    EXPECT_EQ(log.lines().front().context, "Root");
    EXPECT_EQ(tree.journal, (Journal{"Root.Dispose", "A.Dispose", "B.Dispose"}));
}

TEST(Unit, AnotherUnitIsRefusedWithAnError) {
    Tree tree;
    Tree other;
    // While initialized, an ability refuses even to be constructed by another unit.
    EXPECT_THROW(tree.aAbility->AbilityConstruct(other.crate), AbilityUnitError);
    // Released, the ability still belongs to its first unit: initializing it with another unit or
    // with null throws.
    tree.crate->Release();
    EXPECT_THROW(tree.aAbility->AbilityInitialize(other.crate), AbilityUnitError);
    EXPECT_THROW(tree.aAbility->AbilityInitialize(nullptr), AbilityUnitError);
    // Not initialized, an ability keeps its first unit when constructed by another.
    tree.aAbility->AbilityConstruct(other.crate);
    EXPECT_EQ(tree.aAbility->unit(), tree.crate);
}

TEST(Unit, AbilitiesAddedAfterConstructionAreNotCollected) {
    Journal late;  // outlives the tree's world
    Tree tree;
    tree.a->AddComponent<Recorder>(late);
    // The step would initialize the new ability if the unit had collected it. Its separate journal
    // stays empty, so it was neither constructed nor initialized.
    tree.world.Step(0.02f);
    EXPECT_EQ(tree.crate->abilities().size(), 3u);
    EXPECT_TRUE(late.empty());
}

}  // namespace
}  // namespace hexisle
