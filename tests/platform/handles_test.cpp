// Ref<T> handles: live until their target is destroyed, then none, never dangling.
#include <unordered_set>

#include <gtest/gtest.h>

#include "platform/hook_recorder.hpp"

namespace hexisle {
namespace {

using testing::kFrame;

// Takes Ref handles to objects, components and an interface, then destroys the targets and checks
// what the handles answer. Destroy leaves the target usable until the end of the frame, so those
// handles end during Step, while DestroyImmediate ends them at once. From then on a handle tests
// false, equals nullptr and throws when dereferenced. Label is both a Component and a Tintable,
// which lets one component be reached through either type.
struct Tintable {
    virtual ~Tintable() = default;
    virtual void Tint() = 0;
};
struct Label : Component, Tintable {
    int tints = 0;
    void Tint() override { ++tints; }
};

TEST(Handles, DestroyEndsTheHandleAtTheEndOfTheFrame) {
    World world;
    GameObject& object = world.CreateObject("a");
    GameObject& child = world.CreateObject("child", &object.transform());
    Ref<GameObject> objectRef(object);
    // These two handles point into the child, while only the parent is destroyed below, so they
    // also check that destruction reaches down the tree.
    Ref<Label> labelRef(child.AddComponent<Label>());
    Ref<Transform> transformRef(child.transform());

    world.Destroy(object);
    EXPECT_TRUE(objectRef && labelRef && transformRef) << "still there for the rest of the frame";
    world.Step(kFrame);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(labelRef);
    EXPECT_TRUE(transformRef.IsMissing());
    EXPECT_TRUE(labelRef == nullptr);
    EXPECT_EQ(labelRef.get(), nullptr);
}

TEST(Handles, DestroyImmediateEndsTheHandleAtOnce) {
    World world;
    GameObject& object = world.CreateObject("a");
    Ref<GameObject> objectRef(object);
    Label& label = object.AddComponent<Label>();
    Ref<Label> labelRef(label);
    world.DestroyImmediate(label);
    EXPECT_FALSE(labelRef);
    EXPECT_TRUE(objectRef) << "destroying a component leaves its object";
    EXPECT_EQ(object.GetComponent<Label>(), nullptr);
    world.DestroyImmediate(object);
    EXPECT_FALSE(objectRef);
}

TEST(Handles, AStaleHandleStaysNoneWhenItsSlotIsReused) {
    World world;
    Ref<GameObject> stale(world.CreateObject("old"));
    world.DestroyImmediate(*stale);
    // Creating a hundred objects makes it very likely that the freed slot is taken again. The old
    // handle must not start pointing at the newcomer.
    for (int i = 0; i < 100; ++i)
        world.CreateObject("new");
    EXPECT_FALSE(stale);
}

TEST(Handles, DereferencingAMissingTargetThrows) {
    World world;
    Ref<Label> label(world.CreateObject("a").AddComponent<Label>());
    // Destroys the whole object, not just the label; the handle to the component has to end with
    // it.
    world.DestroyImmediate(label->gameObject());
    EXPECT_THROW(label->Tint(), MissingReferenceError);
    EXPECT_THROW(*label, MissingReferenceError);
    // A handle that never had a target throws the same error as one whose target has gone.
    Ref<Label> none;
    EXPECT_THROW(none->Tint(), MissingReferenceError);
}

TEST(Handles, InterfaceHandlesFollowTheirObject) {
    World world;
    Label& label = world.CreateObject("a").AddComponent<Label>();
    // Tintable does not derive from Component, so the handle is given a pointer whose type says
    // nothing about an owner. It still has to end when the label is destroyed.
    Ref<Tintable> tintable(static_cast<Tintable*>(&label));
    tintable->Tint();
    EXPECT_EQ(label.tints, 1);
    world.DestroyImmediate(label);
    EXPECT_FALSE(tintable);
}

TEST(Handles, HandlesCompareAndHashByIdentity) {
    World world;
    Label& a = world.CreateObject("a").AddComponent<Label>();
    Label& b = world.CreateObject("b").AddComponent<Label>();
    const Ref<Label> refA(a);
    // A handle to the base type, made from the derived one, stays equal to it because both mean
    // the same component.
    const Ref<Component> refAsComponent(refA);
    EXPECT_TRUE(refA == refAsComponent);
    EXPECT_FALSE(refA == Ref<Label>(b));
    EXPECT_TRUE(Ref<Label>() == nullptr);

    // Three entries but two targets: the two handles to `a` are equal and must therefore hash
    // alike, or the set would keep all three.
    std::unordered_set<Ref<Label>> set = {refA, Ref<Label>(a), Ref<Label>(b)};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_NE(a.instanceId(), b.instanceId());
}

}  // namespace
}  // namespace hexisle
