// The dependency container: what the composition root registers, injection order and
// failures, the provider's cache, component marks, and the tear-down of managers.
#include <stdexcept>

#include <gtest/gtest.h>

#include "frame/dependencies_context.hpp"
#include "frame/setup_managers.hpp"
#include "frame/wrapper.hpp"
#include "frame_test_types.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/physics_world.hpp"

namespace hexisle {
namespace {

using frame_test::Journal;
using frame_test::ManagerA;
using frame_test::ManagerB;
using frame_test::ManagerC;
using frame_test::UsesAB;
using frame_test::UsesCThenAB;

// A scene with the composition root first; `build` adds the rest inside the same batch.
SetupManagers& BuildScene(World& world, const std::function<void(GameObject& root)>& build) {
    // The batch holds back initialization until it goes out of scope at the return, so every
    // object exists before the first dependency is looked up, and the caller receives a finished
    // scene.
    World::CreationBatch batch(world);
    GameObject& root = world.CreateObject("Root");
    auto& setup = root.AddComponent<SetupManagers>();
    build(root);
    return setup;
}

// Keeps the collection's order, so the tests compare order as well as content. The views don't own
// the names.
std::vector<std::string_view> RegisteredNames(const std::vector<Dependency>& list) {
    std::vector<std::string_view> names;
    for (const Dependency& d : list)
        names.push_back(d.Type.name);
    return names;
}

TEST(DependencyContainer, InjectsOwnFieldsFirstThenEachBaseClassInDeclarationOrder) {
    World world;
    UsesCThenAB* user = nullptr;
    BuildScene(world, [&](GameObject&) {
        world.CreateObject("A").AddComponent<ManagerA>();
        world.CreateObject("B").AddComponent<ManagerB>();
        world.CreateObject("C").AddComponent<ManagerC>();
        user = &world.CreateObject("User").AddComponent<UsesCThenAB>();
    });
    // Stops here if injection failed, before the fields are compared.
    ASSERT_TRUE(user->IsInitialized());
    EXPECT_EQ(user->a.get(), ManagerA::Instance());
    EXPECT_EQ(user->b.get(), ManagerB::Instance());
    EXPECT_EQ(user->c.get(), ManagerC::Instance());
    // The managers were created as A, B, C, yet C comes first: the order follows
    // DeclareInjections, where UsesCThenAB marks its own field before calling the base class.
    const std::vector<Ref<ISingleton>> expected = {ManagerC::Instance(), ManagerA::Instance(),
                                                   ManagerB::Instance()};
    EXPECT_EQ(user->dependencies(), expected);
}

TEST(DependencyContainer, AMissingBaseClassFieldBreaksOffTheInitialization) {
    World world;
    LogCapture log;
    UsesCThenAB* user = nullptr;
    BuildScene(world, [&](GameObject&) {
        world.CreateObject("A").AddComponent<ManagerA>();
        world.CreateObject("C").AddComponent<ManagerC>();
        user = &world.CreateObject("User").AddComponent<UsesCThenAB>();
    });
    // Comparing the whole list also proves that the failure is logged once and that nothing else
    // went wrong.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Dependency not found: ManagerB"}));
    // The failed behaviour stays in the initializing state; it is not reset to untouched.
    EXPECT_TRUE(user->IsInitializing());
    EXPECT_FALSE(user->IsInitialized());
    EXPECT_EQ(user->dependencies().size(), 2u) << "C and A were injected before B failed";
}

// Registered under its own class, so a field of its base class finds nothing.
class SpecialA : public ManagerA {
  public:
    static constexpr std::string_view kClassName = "SpecialA";
    // The constant alone only hides the base class's; a call through a base reference needs this
    // override to see the new name.
    [[nodiscard]] std::string_view className() const noexcept override { return kClassName; }
};

TEST(DependencyContainer, AFieldOfABaseClassOfARegisteredManagerIsNotResolved) {
    World world;
    LogCapture log;
    BuildScene(world, [&](GameObject&) {
        world.CreateObject("Special").AddComponent<SpecialA>();
        // B is present, so the missing A is the only possible cause of the failure.
        world.CreateObject("B").AddComponent<ManagerB>();
        world.CreateObject("User").AddComponent<UsesAB>();
    });
    // The lookup goes by the exact class key and doesn't try derived classes, although a SpecialA
    // could fill the field.
    EXPECT_TRUE(log.Contains("Dependency not found: ManagerA"));
}

TEST(DependencyContainer, RegistersCurrentManagersOutsideTheRootOnce) {
    World world;
    SetupManagers& setup = BuildScene(world, [&](GameObject& root) {
        root.AddComponent<ManagerC>();  // on the root's own object: never registered
        // Set inside the batch, so the flag is already in place when the root sorts permanent
        // managers from the others.
        world.CreateObject("A").AddComponent<ManagerA>().keepOnSceneLoad = true;
        world.CreateObject("B").AddComponent<ManagerB>();
        // An initializable behaviour that is no manager must not turn up in the lists.
        world.CreateObject("Plain").AddComponent<InitializableBehaviour>();
    });
    const DependenciesCollection& collection = setup.dependenciesCollection();
    EXPECT_EQ(RegisteredNames(collection.dependencies()),
              (std::vector<std::string_view>{"ManagerA", "ManagerB"}));
    // A is kept across scene loads, so only B counts as non-permanent.
    EXPECT_EQ(RegisteredNames(collection.nonPermanentDependencies()),
              (std::vector<std::string_view>{"ManagerB"}));

    // Its destruction leaves the collection alone.
    world.DestroyImmediate(*ManagerC::Instance());
    EXPECT_EQ(collection.dependencies().size(), 2u);

    // Created after the root initialized: not registered.
    LogCapture log;
    world.CreateObject("LateC").AddComponent<ManagerC>();
    // UsesCThenAB marks its C field first, so the error names ManagerC even though A and B are
    // registered.
    world.CreateObject("UsesC").AddComponent<UsesCThenAB>();
    EXPECT_TRUE(log.Contains("Dependency not found: ManagerC"));
}

TEST(DependencyContainer, ABehaviourThatInitializesBeforeTheRootInitializesItFirst) {
    World world;
    GameObject& root = world.CreateObject("Root");
    // An inactive object doesn't initialize its components, which leaves the root unprepared while
    // the others are created.
    root.SetActive(false);
    auto& setup = root.AddComponent<SetupManagers>();
    EXPECT_FALSE(setup.IsInitialized());
    UsesAB* user = nullptr;
    {
        // All three must exist before A starts the root's set-up. Created one by one, A would
        // trigger it while B was still missing, and B would never be registered.
        World::CreationBatch batch(world);
        world.CreateObject("A").AddComponent<ManagerA>();
        world.CreateObject("B").AddComponent<ManagerB>();
        user = &world.CreateObject("User").AddComponent<UsesAB>();
    }
    // A's own injection found the inactive root and ran its set-up.
    EXPECT_TRUE(setup.IsInitialized());
    EXPECT_TRUE(user->IsInitialized());
    EXPECT_EQ(user->b.get(), ManagerB::Instance());
}

TEST(DependencyContainer, WithoutAContextOnlyManagerFieldsFail) {
    World world;
    LogCapture log;
    auto& plain = world.CreateObject("Plain").AddComponent<InitializableBehaviour>();
    auto& user = world.CreateObject("User").AddComponent<UsesAB>();
    // Without manager fields there is nothing to look up, so the missing context does no harm.
    EXPECT_TRUE(plain.IsInitialized());
    EXPECT_FALSE(user.IsInitialized());
    EXPECT_TRUE(log.Contains("Dependency not found: ManagerA"));
}

TEST(DependencyContainer, TheProviderCachesSingletonRegistrationsOnly) {
    World world;
    SetupManagers& setup = BuildScene(world, [](GameObject&) {});
    // Created after the root's set-up, so it is not registered and the two entries below are the
    // only ones.
    auto& made = world.CreateObject("Made").AddComponent<ManagerA>();
    int calls = 0;
    // Counts its runs and returns the same ManagerA whichever type is asked for.
    const DependencyFactory counting([&](DependenciesProvider&) -> InitializableBehaviour* {
        ++calls;
        return &made;
    });
    DependenciesCollection& collection = setup.dependenciesCollection();
    collection.Add({TypeKey::Of<ManagerA>(), counting, true, Ref<ISingleton>(&made)});
    // The third value is false here and true for A, which decides whether the provider keeps the
    // result. The entry also promises a ManagerB while its factory delivers a ManagerA, for the
    // type check at the end.
    collection.Add({TypeKey::Of<ManagerB>(), counting, false, Ref<ISingleton>(&made)});
    DependenciesProvider& provider = *setup.dependenciesProvider();

    EXPECT_EQ(&provider.Get(TypeKey::Of<ManagerA>()), &made);
    EXPECT_EQ(&provider.Get<ManagerA>(), &made);
    // Both ways of asking, by key and by type, share one cached result.
    EXPECT_EQ(calls, 1);
    (void)provider.Get(TypeKey::Of<ManagerB>());
    (void)provider.Get(TypeKey::Of<ManagerB>());
    // One run for A plus two for B, whose result is made anew on each request.
    EXPECT_EQ(calls, 3);
    // The keyed Get returns the base type and accepts the object; the typed one also has to
    // convert it, and that fails.
    EXPECT_THROW((void)provider.Get<ManagerB>(), std::logic_error) << "the object is no ManagerB";
}

TEST(DependencyContainer, RemovingAnUnknownRegistrationFails) {
    World world;
    SetupManagers& setup = BuildScene(world, [](GameObject&) {});
    // Made after the root's set-up, hence unknown to the collection.
    auto& stranger = world.CreateObject("Stranger").AddComponent<ManagerA>();
    // Caught by hand because the message is checked too, not only the type.
    try {
        setup.RemoveDependency(TypeKey::Of<ManagerA>(), stranger);
        FAIL() << "nothing thrown";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Dependency not found");
    }
}

class Lens : public Component {};
class LensWrapper : public Wrapper<Lens> {};

TEST(DependencyContainer, AWrapperHoldsTheComponentOfItsOwnObject) {
    World world;
    LensWrapper* wrapper = nullptr;
    Lens* lens = nullptr;
    BuildScene(world, [&](GameObject&) {
        // Both components sit on one object, since the wrapper looks for its component there.
        GameObject& camera = world.CreateObject("Camera");
        lens = &camera.AddComponent<Lens>();
        wrapper = &camera.AddComponent<LensWrapper>();
    });
    EXPECT_EQ(wrapper->Get(), lens);
    // The shared instance belongs to Wrapper<Lens>, not to the derived LensWrapper.
    EXPECT_EQ(Wrapper<Lens>::Instance(), wrapper);
}

class Walker : public InitializableBehaviour {
  public:
    // Starting from -1, with all bits set, shows that the mask is really written: an untouched
    // field could not pass for 0.
    std::int32_t ground = -1;
    std::int32_t none = -1;
    void DeclareInjections(Injections& in) override {
        // "Unknown" names no layer and adds no bits; it doesn't break off the injection either.
        in.InjectLayerMask(ground, {"Ground", "Unknown", "Water"});
        in.InjectLayerMask(none, {});
        InitializableBehaviour::DeclareInjections(in);
    }
};

TEST(DependencyContainer, ALayerMaskMarkGetsTheBitsOfTheNamedLayers) {
    World world;
    CollisionLayers& layers = world.System<PhysicsWorld>().layers();
    // Layers are named before the scene is built, because the mask is computed during
    // initialization.
    layers.SetName(8, "Ground");
    layers.SetName(4, "Water");
    Walker* walker = nullptr;
    BuildScene(world,
               [&](GameObject&) { walker = &world.CreateObject("Walker").AddComponent<Walker>(); });
    // 256 | 16 = 272: the layer numbers are bit positions, and the order of the names doesn't
    // matter.
    EXPECT_EQ(walker->ground, (1 << 8) | (1 << 4));
    EXPECT_EQ(walker->none, 0);
}

TEST(DependencyContainer, TearDownGoesInRegistrationOrderAndSharesObjects) {
    World world;
    Journal journal;
    GameObject* shared = nullptr;
    SetupManagers& setup = BuildScene(world, [&](GameObject&) {
        // Two managers on one object: removing the first must not take the object from under the
        // second.
        shared = &world.CreateObject("Shared");
        shared->AddComponent<ManagerA>(&journal);
        shared->AddComponent<ManagerB>(&journal);
        world.CreateObject("C").AddComponent<ManagerC>().keepOnSceneLoad = true;
        world.CreateObject("User").AddComponent<UsesAB>();
    });
    // Refs turn false once their target is destroyed, so they can be tested after the tear-down,
    // where raw pointers would dangle.
    const Ref<GameObject> sharedObject(shared);
    const Ref<ManagerA> a(ManagerA::Instance());
    const Ref<ManagerC> c(ManagerC::Instance());
    const Ref<GameObject> user(world.Find("User"));

    setup.DoDestroy();
    EXPECT_FALSE(user) << "A destroyed its dependant first";
    EXPECT_FALSE(a);
    EXPECT_FALSE(sharedObject) << "the object went with its second manager";
    EXPECT_TRUE(c) << "a permanent manager survives DoDestroy";
    EXPECT_EQ(world.Find("Root"), nullptr);
    // One entry each: the single dependant was unbound once from both managers. C was given no
    // journal and so writes nothing.
    EXPECT_EQ(journal, (Journal{"Unbind ManagerA", "Unbind ManagerB"}));
}

TEST(DependencyContainer, QuittingTearsDownPermanentManagersToo) {
    World world;
    SetupManagers& setup = BuildScene(world, [&](GameObject&) {
        // The same kind of permanent manager that outlives DoDestroy in the test above.
        world.CreateObject("C").AddComponent<ManagerC>().keepOnSceneLoad = true;
    });
    const Ref<ManagerC> c(ManagerC::Instance());
    const Ref<SetupManagers> root(setup);
    // Quitting ends the whole world, so keepOnSceneLoad no longer protects C, and the root goes
    // too.
    world.Quit();
    EXPECT_FALSE(c);
    EXPECT_FALSE(root);
}

TEST(DependencyContainer, TearDownMovesPastAManagerThatIsNoLongerShared) {
    World world;
    ManagerA* replaced = nullptr;
    SetupManagers& setup = BuildScene(world, [&](GameObject&) {
        replaced = &world.CreateObject("OldA").AddComponent<ManagerA>();
    });
    // Created after the root's set-up, so the collection still holds only OldA.
    world.CreateObject("NewA").AddComponent<ManagerA>();  // takes the shared instance
    // Taken through the saved pointer, as Instance() now returns NewA.
    const Ref<ManagerA> old(replaced);

    setup.DoDestroy();
    EXPECT_FALSE(old);
    // The tear-down destroys the registered object, not whatever is currently shared, so NewA
    // stays.
    EXPECT_NE(ManagerA::Instance(), nullptr);
}

}  // namespace
}  // namespace hexisle
