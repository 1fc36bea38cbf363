// The lifetime facility: the base's moments and announcements, perceivers by class or
// interface, and the template instance pool with its delayed returns.
#include <gtest/gtest.h>

#include "platform/lifetime/lifetime_behaviour.hpp"
#include "platform/lifetime/lifetime_registry.hpp"
#include "platform/lifetime/template_instance_pool.hpp"
#include "platform/routines/wait.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

using Journal = std::vector<std::string>;

// Follows a component that reports its own moments, the perceivers that hear of them through a
// registry, and a pool that hands out template instances again instead of building new ones.
// Components and perceivers write into one shared journal, so its order shows both what happened
// and who heard first. The pool tests compare addresses, idle counts and active flags to tell a
// reused instance from a new one. Time moves only when the world is stepped.
class Glowing {
  public:
    virtual ~Glowing() = default;
};

// Has two bases, so a perceiver can ask for it as a LifetimeBehaviour or through Glowing, which
// knows nothing of components.
class Lantern : public LifetimeBehaviour, public Glowing {
  public:
    explicit Lantern(Journal& journal) : journal_(journal) {}
    void Construct() override { journal_.push_back("Construct"); }
    void Initialize() override { journal_.push_back("Initialize"); }
    void Dispose() override { journal_.push_back("Dispose"); }

  protected:
    void Destroy() override { journal_.push_back("Destroy"); }

  private:
    // A reference, so the journal must outlive the component. The tests declare it before the
    // world, whose tear-down can still write to it.
    Journal& journal_;
};

// Writes its tag with each announcement, so several perceivers can share a journal and still be
// told apart.
template <class T>
class Listener : public LifetimePerceiver<T> {
  public:
    explicit Listener(Journal& journal, std::string tag) : journal_(journal), tag_(tag) {}
    void OnInitialized(T&) override { journal_.push_back(tag_ + " initialized"); }
    void OnDisposed(T&) override { journal_.push_back(tag_ + " disposed"); }
    void OnDestroyed(T&) override { journal_.push_back(tag_ + " destroyed"); }

  private:
    Journal& journal_;
    std::string tag_;
};

// No component here derives from this class, so a perceiver registered for it must stay silent.
class Unrelated {
  public:
    virtual ~Unrelated() = default;
};

TEST(Lifetime, MomentsRunOnceEachAndReachPerceiversOfTheClassOrAnInterface) {
    Journal journal;
    World world;
    Listener<Glowing> byInterface(journal, "glowing");
    Listener<LifetimeBehaviour> byBase(journal, "base");
    Listener<Unrelated> unrelated(journal, "unrelated");
    LifetimeRegistry& registry = world.System<LifetimeRegistry>();
    // The handles are kept in variables declared after the listeners, so at the end of the test
    // they go before the listeners they refer to.
    const PerceiverRegistration r1 = registry.Register<Glowing>(byInterface);
    const PerceiverRegistration r2 = registry.Register<LifetimeBehaviour>(byBase);
    const PerceiverRegistration r3 = registry.Register<Unrelated>(unrelated);

    GameObject& object = world.CreateObject("Lamp");
    Lantern& lantern = object.AddComponent<Lantern>(journal);
    // Adding the component runs only Construct; Initialize waits for the first frame.
    EXPECT_EQ(journal, (Journal{"Construct"}));
    world.Step(0.02f);
    // A second frame shows that Initialize is not repeated.
    world.Step(0.02f);
    EXPECT_TRUE(lantern.IsInitialized());
    world.DestroyImmediate(object);
    // The object's own method runs before its moment is announced, and perceivers hear it in the
    // order they registered. Nothing tagged "unrelated" may appear.
    const Journal expected = {"Construct",        "Initialize", "glowing initialized",
                              "base initialized", "Dispose",    "glowing disposed",
                              "base disposed",    "Destroy",    "glowing destroyed",
                              "base destroyed"};
    EXPECT_EQ(journal, expected);
}

TEST(Lifetime, PickAndReleaseDriveAPooledObjectByHand) {
    Journal journal;
    World world;
    GameObject& object = world.CreateObject("Lamp");
    Lantern& lantern = object.AddComponent<Lantern>(journal);
    // Deactivated before its first frame, it waits to be picked.
    object.SetActive(false);
    world.Step(0.02f);
    // The frame passed it by because the object is inactive.
    EXPECT_FALSE(lantern.IsInitialized());

    // Pick acts only on an object that is not initialised, and Release only on one that is, so the
    // repeated calls add nothing. Five calls leave three entries after the single Construct:
    // Initialize, Dispose, Initialize.
    lantern.Pick();
    lantern.Pick();
    lantern.Release();
    lantern.Release();
    lantern.Pick();
    EXPECT_EQ(journal, (Journal{"Construct", "Initialize", "Dispose", "Initialize"}));
}

TEST(Lifetime, RegistrationEndsWithItsHandleAndAnnouncementsStopAtQuit) {
    Journal journal;
    World world;
    Listener<Glowing> listener(journal, "glowing");
    PerceiverRegistration registration =
        world.System<LifetimeRegistry>().Register<Glowing>(listener);
    GameObject& first = world.CreateObject("First");
    first.AddComponent<Lantern>(journal);
    world.Step(0.02f);
    EXPECT_EQ(journal.back(), "glowing initialized");

    registration.Reset();
    EXPECT_FALSE(registration.IsActive());
    journal.clear();
    world.DestroyImmediate(first);
    // The component's own methods still run without a perceiver; only the announcements are gone.
    EXPECT_EQ(journal, (Journal{"Dispose", "Destroy"}));

    // The emptied handle takes a new registration, so the listener is active again when the world
    // quits.
    registration = world.System<LifetimeRegistry>().Register<Glowing>(listener);
    GameObject& second = world.CreateObject("Second");
    second.AddComponent<Lantern>(journal);
    world.Step(0.02f);
    journal.clear();
    world.Quit();
    // The listener is still registered, yet quitting announces nothing and runs only the
    // component's own methods.
    EXPECT_EQ(journal, (Journal{"Dispose", "Destroy"}));
}

// Leaves during its first announcement and brings in a successor, which hears from the next
// announcement on.
class HandingOver : public LifetimePerceiver<Glowing> {
  public:
    HandingOver(Journal& journal, LifetimeRegistry& registry)
        : journal_(journal), registry_(registry), successor_(journal, "successor") {}
    void OnInitialized(Glowing&) override {
        journal_.push_back("handing over");
        // Changes the list of perceivers while the registry is announcing to it, so the registry
        // has to cope with both a removal and an addition in mid-round.
        own.Reset();
        successorRegistration_ = registry_.Register<Glowing>(successor_);
    }
    // Public because the registry needs the finished perceiver before it can give out the handle,
    // so the test fills it in after construction.
    PerceiverRegistration own;

  private:
    Journal& journal_;
    LifetimeRegistry& registry_;
    // Declared before its registration, so the registration is destroyed first.
    Listener<Glowing> successor_;
    PerceiverRegistration successorRegistration_;
};

TEST(Lifetime, PerceiversJoiningOrLeavingDuringAnAnnouncementTakeEffectAfterIt) {
    Journal journal;
    World world;
    LifetimeRegistry& registry = world.System<LifetimeRegistry>();
    Listener<Glowing> before(journal, "before");
    HandingOver handing(journal, registry);
    Listener<Glowing> after(journal, "after");
    const PerceiverRegistration r1 = registry.Register<Glowing>(before);
    handing.own = registry.Register<Glowing>(handing);
    const PerceiverRegistration r3 = registry.Register<Glowing>(after);

    GameObject& object = world.CreateObject("Lamp");
    object.AddComponent<Lantern>(journal);
    world.Step(0.02f);
    // The successor is missing because it joined during this round, while "after" is not skipped
    // although the perceiver before it has just left.
    EXPECT_EQ(journal, (Journal{"Construct", "Initialize", "before initialized", "handing over",
                                "after initialized"}));
    EXPECT_FALSE(handing.own.IsActive());
    // Of the first three one left and one joined, leaving before, after and the successor.
    EXPECT_EQ(registry.perceiverCount(), 3u);

    journal.clear();
    world.DestroyImmediate(object);
    // The successor now hears everything, and comes last because it registered last.
    EXPECT_EQ(journal,
              (Journal{"Dispose", "before disposed", "after disposed", "successor disposed",
                       "Destroy", "before destroyed", "after destroyed", "successor destroyed"}));
}

// Returns itself to the pool after a while, and destroys itself as long: only an instance
// that did not come from the pool is destroyed.
class DelayedReturn : public Behaviour {
  public:
    static constexpr float kSeconds = 0.5f;
    // Counts how often the object was switched on, which for a pooled instance means once for each
    // time it was handed out.
    int enables = 0;
    void OnEnable() override {
        ++enables;
        // The result is ignored on purpose of the test: the pool refuses an instance it did not
        // hand out, and then the routine below destroys it. Both waits are equally long, so a
        // pooled instance survives only if the return comes first and the routine no longer gets
        // to its Destroy.
        world().System<TemplateInstancePool>().Return(gameObject(), kSeconds);
        StartRoutine(DestroyLater());
    }

  private:
    Routine DestroyLater() {
        co_await Wait::Seconds(kSeconds);
        world().Destroy(gameObject());
    }
};

Prefab SparkPrefab() {
    return Prefab("Spark", [](GameObject& root) {
        // A scale other than the default of 1 shows later that a reused instance still looks as
        // the template made it.
        root.transform().SetLocalScale(glm::vec3(2.f));
        root.AddComponent<DelayedReturn>();
    });
}

// Steps whole frames until the time is covered. Summing 0.02 in floats can cost an extra frame, so
// callers leave a margin, such as 0.6 seconds for a wait of 0.5.
void StepSeconds(World& world, float seconds) {
    for (float t = 0.f; t < seconds; t += 0.02f)
        world.Step(0.02f);
}

TEST(TemplateInstancePool, ReturnedInstancesComeBackUnderTheNewParentAsTheTemplateMadeThem) {
    World world;
    TemplateInstancePool& pool = world.System<TemplateInstancePool>();
    const Prefab prefab("Coin", [](GameObject& root) {
        root.transform().SetLocalPosition({0.f, 1.f, 0.f});
    });
    GameObject& panel = world.CreateObject("Panel");
    GameObject& tab = world.CreateObject("Tab");

    GameObject& coin = pool.Get(prefab, &panel.transform());
    EXPECT_EQ(coin.ScenePath(), "Panel/Coin");
    // Moves the coin away from the template's position so that the reset on reuse can be seen.
    coin.transform().SetLocalPosition({5.f, 5.f, 5.f});
    EXPECT_TRUE(pool.Return(coin));
    // Returning an idle instance again is refused; accepting it would list one object twice and
    // could hand it to two users.
    EXPECT_FALSE(pool.Return(coin));
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(pool.idleCount(prefab), 1u);

    // The same object comes back under the other parent, active and at (0, 1, 0) instead of (5, 5,
    // 5).
    GameObject& again = pool.Get(prefab, &tab.transform());
    EXPECT_EQ(&again, &coin);
    EXPECT_TRUE(again.activeInHierarchy());
    EXPECT_EQ(again.ScenePath(), "Tab/Coin");
    EXPECT_EQ(again.transform().localPosition(), glm::vec3(0.f, 1.f, 0.f));
    EXPECT_EQ(pool.idleCount(prefab), 0u);

    // The tab never came from the pool, so it is refused.
    EXPECT_FALSE(pool.Return(tab));
    // The coin is in use again and nothing is idle, so the pool has to build another instance.
    EXPECT_NE(&pool.Get(prefab), &coin);
}

TEST(TemplateInstancePool, DelayedReturnComesBeforeARoutineWaitingAsLong) {
    World world;
    TemplateInstancePool& pool = world.System<TemplateInstancePool>();
    const Prefab prefab = SparkPrefab();
    GameObject& spark = pool.Get(prefab);
    const Ref<GameObject> handle(spark);
    StepSeconds(world, 0.6f);
    // Stops the test here if the routine won, since the lines below use the object itself.
    ASSERT_TRUE(handle);
    EXPECT_FALSE(spark.activeSelf());
    EXPECT_EQ(pool.idleCount(prefab), 1u);

    EXPECT_EQ(&pool.Get(prefab), &spark);
    // One OnEnable from the first hand-out and one from the second.
    EXPECT_EQ(spark.GetComponent<DelayedReturn>()->enables, 2);
    EXPECT_EQ(spark.transform().localScale(), glm::vec3(2.f));

    // Not from the pool: the return is refused and the routine destroys it.
    GameObject& loose = world.Instantiate(prefab);
    const Ref<GameObject> looseHandle(loose);
    StepSeconds(world, 0.6f);
    EXPECT_FALSE(looseHandle);
}

TEST(TemplateInstancePool, AStaleDelayedReturnLeavesALaterHandOutAlone) {
    World world;
    TemplateInstancePool& pool = world.System<TemplateInstancePool>();
    const Prefab prefab("Text", [](GameObject&) {});
    GameObject& text = pool.Get(prefab);
    pool.Return(text, 0.1f);
    // Returns the object at once while the delayed return is still pending, and the next line
    // hands it out again.
    pool.Return(text);
    pool.Get(prefab);
    // Runs past the old due time of 0.1 seconds. That return belonged to the earlier hand-out and
    // must not take the object from its new user.
    StepSeconds(world, 0.2f);
    EXPECT_TRUE(text.activeSelf());
}

}  // namespace
}  // namespace hexisle
