// Singletons: which instance is shared, permanent duplicates, lookups before initialization,
// binding errors, the destruction order of dependants and the tear-down of dependants.
#include "frame/singleton.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

#include "frame/setup_managers.hpp"
#include "frame_test_types.hpp"
#include "platform/core/log.hpp"

namespace hexisle {
namespace {

using frame_test::Journal;
using frame_test::ManagerA;
using frame_test::ManagerB;
using frame_test::ManagerC;
using frame_test::Phases;
using frame_test::UsesAB;

// Runs the call and returns the text of the exception, so that tests can compare whole messages.
// If nothing is thrown, the placeholder makes the comparison fail with a readable reason.
std::string ThrownMessage(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

ManagerA& AddManagerA(World& world, const std::string& name, bool permanent) {
    // Holds back initialization until the function returns, so that keepOnSceneLoad is already set
    // when the manager decides whether it is a permanent one.
    World::CreationBatch batch(world);
    auto& manager = world.CreateObject(name).AddComponent<ManagerA>();
    manager.keepOnSceneLoad = permanent;
    return manager;
}

TEST(Singleton, TheLastNonPermanentInstanceToInitializeIsShared) {
    World world;
    ManagerA& first = AddManagerA(world, "First", false);
    ManagerA& second = AddManagerA(world, "Second", false);
    // Each initialization of a non-permanent manager takes over the shared place, so the later one
    // wins and the earlier one is not destroyed.
    EXPECT_EQ(ManagerA::Instance(), &second);
    // Still true for the first although it is no longer the shared instance, so IsCurrent does not
    // tell which one Instance returns.
    EXPECT_TRUE(first.IsCurrent());
    EXPECT_TRUE(second.IsCurrent());
}

TEST(Singleton, APermanentDuplicateDestroysItselfAndLeavesTheFirstShared) {
    World world;
    ManagerA& first = AddManagerA(world, "First", true);
    const Ref<ManagerA> second = &AddManagerA(world, "Second", true);
    EXPECT_FALSE(second) << "the duplicate's scene object went in its PreInitialize";
    EXPECT_EQ(ManagerA::Instance(), &first);
    // Being permanent moves the manager's object into the scene of this name.
    EXPECT_EQ(first.gameObject().scene()->name(), "DontDestroyOnLoad");
    EXPECT_TRUE(first.IsCurrent());
}

TEST(Singleton, InstanceIsFoundBeforeInitializationOnAnInactiveObjectAndCached) {
    World world;
    GameObject& sleeping = world.CreateObject("Sleeping");
    // Deactivated before the component is added, so the manager does not initialize and cannot
    // register itself. Instance then has to find it by searching, inactive objects included.
    sleeping.SetActive(false);
    auto& found = sleeping.AddComponent<ManagerA>();
    EXPECT_FALSE(found.IsInitialized());
    EXPECT_EQ(ManagerA::Instance(), &found);

    // An earlier root does not displace the cached instance.
    GameObject& earlier = world.CreateObject("Earlier");
    earlier.SetActive(false);
    earlier.AddComponent<ManagerA>();
    // Puts the newer object first among the roots. A fresh search could reach it first, so getting
    // the old answer shows that the result was kept.
    world.SetRootIndex(earlier, 0);
    EXPECT_EQ(ManagerA::Instance(), &found);
}

TEST(Singleton, InstanceIsNoneWithoutAnyManagerAndAfterTheSharedOneDies) {
    World world;
    // No ManagerB was added to this world, so the search ends with null and does not throw.
    EXPECT_EQ(ManagerB::Instance(), nullptr);
    ManagerA& manager = AddManagerA(world, "Only", false);
    world.DestroyImmediate(manager.gameObject());
    // Asks for the cached pointer, so the check is that the destruction itself cleared it.
    EXPECT_EQ(ManagerA::CachedInstance(), nullptr);
}

TEST(Singleton, AnInstanceLookedForInVainIsFoundOnceOneIsAdded) {
    World world;
    world.MakeCurrent();
    EXPECT_EQ(ManagerC::Instance(), nullptr);
    // Asked twice on purpose: having failed before must not stop a later call from finding a
    // manager added afterwards.
    EXPECT_EQ(ManagerC::Instance(), nullptr);
    GameObject& late = world.CreateObject("Late");
    // Kept inactive so that the manager does not register itself and the lookup has to succeed by
    // searching.
    late.SetActive(false);
    auto& manager = late.AddComponent<ManagerC>();
    EXPECT_EQ(ManagerC::Instance(), &manager);

    // Another world made current is searched afresh, even with nothing attached since.
    World other;
    GameObject& asleep = other.CreateObject("Elsewhere");
    asleep.SetActive(false);
    auto& elsewhere = asleep.AddComponent<ManagerB>();
    EXPECT_EQ(ManagerB::Instance(), nullptr) << "not the current world";
    other.MakeCurrent();
    // Nothing was attached between the two lookups; only the current world changed, and that alone
    // must lead to a new search.
    EXPECT_EQ(ManagerB::Instance(), &elsewhere);
    // The other world is destroyed first at the end of the test, so the first one is made current
    // again before that.
    world.MakeCurrent();
}

TEST(Singleton, AManagerTheContextNeverRegisteredIsDestroyedWithoutAnError) {
    World world;
    LogCapture log;
    {
        // The root and ManagerA are created in one batch, so the root finds ManagerA when it sets
        // up the managers.
        World::CreationBatch batch(world);
        world.CreateObject("Root").AddComponent<SetupManagers>();
        world.CreateObject("A").AddComponent<ManagerA>();
    }
    // Added after the batch has closed, when the root has already done its work. It initializes
    // and becomes the shared instance without being registered.
    auto& unregistered = world.CreateObject("Late").AddComponent<ManagerB>();
    ASSERT_TRUE(unregistered.IsInitialized());
    ASSERT_EQ(ManagerB::CachedInstance(), &unregistered);
    world.DestroyImmediate(unregistered.gameObject());
    // Destroying it must not try to remove something the container does not hold, which would show
    // up as an error.
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    EXPECT_EQ(ManagerB::CachedInstance(), nullptr);

    // A registered one still leaves the container.
    ManagerA& registered = *ManagerA::Instance();
    world.DestroyImmediate(registered.gameObject());
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    EXPECT_EQ(ManagerA::CachedInstance(), nullptr);
}

TEST(Singleton, BindingErrorsNameBothScenePaths) {
    World world;
    GameObject& managers = world.CreateObject("Managers");
    // Both objects sit under a parent, so the messages must show full scene paths and not just
    // object names.
    auto& manager = world.CreateObject("A", &managers.transform()).AddComponent<ManagerA>();
    GameObject& hexes = world.CreateObject("Hexes");
    auto& dependant =
        world.CreateObject("Hex_3", &hexes.transform()).AddComponent<InitializableBehaviour>();

    // Nothing is bound yet, so Unbind throws instead of ignoring the call.
    EXPECT_EQ(ThrownMessage([&] { manager.Unbind(dependant); }),
              "Not bind: Hexes/Hex_3 to Managers/A");
    manager.Bind(dependant);
    EXPECT_EQ(manager.dependantNames(), (std::vector<std::string>{"Hex_3_Hex_3"}));
    // Binding the same object twice throws too, so a dependant appears once at most in the
    // manager's list.
    EXPECT_EQ(ThrownMessage([&] { manager.Bind(dependant); }),
              "Already bind: Hexes/Hex_3 to Managers/A");

    auto& other =
        world.CreateObject("Hex_4", &hexes.transform()).AddComponent<InitializableBehaviour>();
    // The first call succeeds and the same call repeated throws, this time with the dependant's
    // side of the message.
    other.AddDependency(manager);
    EXPECT_EQ(ThrownMessage([&] { other.AddDependency(manager); }),
              "Already dependent: Hexes/Hex_4 to Managers/A");
}

TEST(Singleton, DestructionRunsDestroyActionsBeforeUnbindingInInjectionOrder) {
    World world;
    Journal journal;
    UsesAB* dependant = nullptr;
    {
        World::CreationBatch batch(world);
        world.CreateObject("Root").AddComponent<SetupManagers>();
        // B is created before A, yet A is unbound first below. The order therefore follows the
        // injection in the dependant and not the creation of the managers.
        world.CreateObject("B").AddComponent<ManagerB>(&journal);
        world.CreateObject("A").AddComponent<ManagerA>(&journal);
        dependant = &world.CreateObject("User").AddComponent<UsesAB>();
    }
    ASSERT_TRUE(dependant->IsInitialized());
    // The action notes how many dependants ManagerA has while it runs. A count of 1 proves that
    // the binding still stands, so destroy actions may use their managers.
    dependant->RegisterDestroyAction(DestroyAction([&] {
        journal.push_back("action, bound to " +
                          std::to_string(ManagerA::Instance()->dependants().size()));
    }));

    world.DestroyImmediate(dependant->gameObject());
    EXPECT_EQ(journal, (Journal{"action, bound to 1", "Unbind ManagerA", "Unbind ManagerB"}));
    EXPECT_TRUE(ManagerA::Instance()->dependants().empty());
}

// Forgets the base destruction, so it never unbinds.
class ForgetfulUser : public UsesAB {
  public:
    // Leaves out the unbinding done by the base method, so the managers keep an entry for an
    // object that is gone.
    void OnDestroy() override {}
};

TEST(Singleton, DoDestroyDestroysDependantsAndWarnsAboutOnesThatNeverUnbound) {
    World world;
    LogCapture log;
    UsesAB* kept = nullptr;
    ForgetfulUser* forgetful = nullptr;
    {
        World::CreationBatch batch(world);
        world.CreateObject("Root").AddComponent<SetupManagers>();
        world.CreateObject("A").AddComponent<ManagerA>();
        world.CreateObject("B").AddComponent<ManagerB>();
        forgetful = &world.CreateObject("Forgetful").AddComponent<ForgetfulUser>();
        kept = &world.CreateObject("User").AddComponent<UsesAB>();
    }
    // After this ManagerA lists two dependants, one destroyed and one alive.
    world.DestroyImmediate(forgetful->gameObject());
    // Turns false once the object is destroyed, which lets the test check it after DoDestroy
    // without touching a dead object.
    const Ref<UsesAB> user(kept);

    ManagerA::Instance()->DoDestroy();
    EXPECT_FALSE(user);
    // DoDestroy destroys the dependants and empties the list, but the manager itself is still
    // there to be asked.
    EXPECT_TRUE(ManagerA::Instance()->dependants().empty());
    // Just one warning, for the entry that never unbound. The live dependant was destroyed in the
    // normal way and unbound itself.
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{
                  "Dependant is null: Forgetful_Forgetful (of A_A). Maybe it overrides OnDestroy "
                  "without calling the base one"}));
}

TEST(Singleton, DeactivateOnInitializeInitializesTheChildrenFirst) {
    World world;
    Journal journal;
    GameObject* object = nullptr;
    {
        // Lets the flag and the child be in place before the manager initializes.
        World::CreationBatch batch(world);
        object = &world.CreateObject("Manager");
        object->AddComponent<ManagerA>().deactivateOnInitialize = true;
        world.CreateObject("Child", &object->transform()).AddComponent<Phases>(journal);
    }
    EXPECT_FALSE(object->activeSelf());
    // All three phases of the child ran although the object ended up inactive. If the manager
    // switched its object off first, the child would be inactive too and would miss its
    // initialization.
    EXPECT_EQ(journal, (Journal{"Child.Pre", "Child.Init", "Child.Post"}));
    EXPECT_TRUE(ManagerA::Instance()->IsInitialized());
}

}  // namespace
}  // namespace hexisle
