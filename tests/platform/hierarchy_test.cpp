// The object tree: hierarchy order, activation down the tree, re-parenting, scene paths.
#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include "platform/hook_recorder.hpp"

namespace hexisle {
namespace {

using testing::HookLog;
using testing::kFrame;
using testing::Recorder;
using Lines = std::vector<std::string>;

// Builds small object trees and reads them back through searches, scene paths and transforms.
// Marker is an empty component that gives type searches something to find, and NamesOf turns the
// result into names that can be compared at a glance. Several tests share one Tree, then move,
// hide or destroy parts of it and look again. Where the moments matter as well, a Recorder writes
// them down.
struct Marker : Component {};

Lines NamesOf(const std::vector<Marker*>& markers) {
    Lines names;
    for (const Marker* marker : markers)
        names.push_back(marker->name());
    return names;
}

// r1 { a { a1, a2 }, b }, r2
struct Tree {
    explicit Tree(World& world)
        : r1(world.CreateObject("r1")),
          a(world.CreateObject("a", &r1.transform())),
          a1(world.CreateObject("a1", &a.transform())),
          a2(world.CreateObject("a2", &a.transform())),
          b(world.CreateObject("b", &r1.transform())),
          r2(world.CreateObject("r2")) {
        // Markers are added in the reverse of hierarchy order, so a search that returned
        // components in the order they were added would fail.
        for (GameObject* object : {&r2, &b, &a2, &a1, &a, &r1})
            object->AddComponent<Marker>();
    }
    // This declaration order is also the order of initialisation. Each parent has to stand before
    // its children, because their initialisers use its transform.
    GameObject &r1, &a, &a1, &a2, &b, &r2;
};

TEST(Hierarchy, SearchesGoDepthFirstParentsBeforeChildrenSiblingsAndRootsInOrder) {
    World world;
    Tree tree(world);
    const Lines all = {"r1", "a", "a1", "a2", "b", "r2"};
    EXPECT_EQ(NamesOf(world.FindObjectsOfType<Marker>()), all);
    EXPECT_EQ(NamesOf(tree.r1.GetComponentsInChildren<Marker>()),
              (Lines{"r1", "a", "a1", "a2", "b"}));

    // An index counts among siblings only: a2 moves ahead of a1 inside a, and r2 moves ahead of r1
    // among the roots. The objects they pass each end up at index 1.
    tree.a2.transform().SetSiblingIndex(0);
    tree.r2.transform().SetSiblingIndex(0);
    EXPECT_EQ(NamesOf(world.FindObjectsOfType<Marker>()),
              (Lines{"r2", "r1", "a", "a2", "a1", "b"}));
    EXPECT_EQ(tree.a1.transform().siblingIndex(), 1);
    EXPECT_EQ(tree.r1.transform().siblingIndex(), 1);

    tree.a2.transform().SetAsLastSibling();
    tree.r2.transform().SetAsLastSibling();
    tree.b.transform().SetAsFirstSibling();
    EXPECT_EQ(NamesOf(world.FindObjectsOfType<Marker>()),
              (Lines{"r1", "b", "a", "a1", "a2", "r2"}));
}

TEST(Hierarchy, InactiveSubtreesAreSkippedUnlessAsked) {
    World world;
    Tree tree(world);
    // Only a's own flag changes. Its children keep theirs, but count as inactive in the hierarchy
    // because an ancestor is off.
    tree.a.SetActive(false);
    EXPECT_FALSE(tree.a1.activeInHierarchy());
    EXPECT_TRUE(tree.a1.activeSelf());
    EXPECT_EQ(NamesOf(world.FindObjectsOfType<Marker>()), (Lines{"r1", "b", "r2"}));
    EXPECT_EQ(NamesOf(world.FindObjectsOfType<Marker>(true)),
              (Lines{"r1", "a", "a1", "a2", "b", "r2"}));
    EXPECT_EQ(world.FindObjectOfType<Marker>(), tree.r1.GetComponent<Marker>());

    // Switched off separately while its parent is already off, so bringing the parent back revives
    // a2 but not a1.
    tree.a1.SetActive(false);
    tree.a.SetActive(true);
    EXPECT_FALSE(tree.a1.activeInHierarchy());
    EXPECT_TRUE(tree.a2.activeInHierarchy());
}

TEST(Hierarchy, TagSearchFindsActiveObjectsInHierarchyOrder) {
    World world;
    Tree tree(world);
    tree.a2.SetTag("Player");
    tree.r2.SetTag("Player");
    EXPECT_EQ(world.FindWithTag("Player"), &tree.a2);
    EXPECT_TRUE(tree.a2.GetComponent<Marker>()->CompareTag("Player"));
    EXPECT_EQ(world.FindGameObjectsWithTag("Player"),
              (std::vector<GameObject*>{&tree.a2, &tree.r2}));
    // Hides a2 through its parent, which leaves r2 as the first active object with the tag.
    tree.a.SetActive(false);
    EXPECT_EQ(world.FindWithTag("Player"), &tree.r2);
}

TEST(Hierarchy, ScenePathsJoinNamesFromTheRoot) {
    World world;
    Tree tree(world);
    EXPECT_EQ(tree.a2.ScenePath(), "r1/a/a2");
    EXPECT_EQ(tree.r2.ScenePath(), "r2");
    EXPECT_EQ(tree.a2.GetComponent<Marker>()->DescribeForLog(), "r1/a/a2");
    EXPECT_EQ(world.Find("r1/a/a2"), &tree.a2);
    EXPECT_EQ(world.Find("r2"), &tree.r2);
    EXPECT_EQ(world.Find("r1/missing"), nullptr);
    tree.a.SetActive(false);
    EXPECT_EQ(world.Find("r1/a/a2"), nullptr) << "Find sees active objects only";
    // Searching from a transform takes a path relative to it, without its own name, and still
    // finds a2 although a is inactive.
    EXPECT_EQ(tree.r1.transform().Find("a/a2"), &tree.a2.transform());
}

TEST(Hierarchy, ReparentingKeepsWorldValuesByDefault) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale(glm::vec3(2.f));
    GameObject& child = world.CreateObject("child");
    child.transform().SetPosition({10, 0, 4});
    child.transform().SetLocalScale(glm::vec3(3.f));

    child.transform().SetParent(&parent.transform());
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().position(), {10, 0, 4}, 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().lossyScale(), glm::vec3(3), 1e-4f)));
    // The child lies (0, 0, 4) from the parent in world space. Undoing the parent's quarter turn
    // about y gives (-4, 0, 0), and dividing by its scale of 2 gives (-2, 0, 0).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().localPosition(), {-2, 0, 0}, 1e-4f)));

    child.transform().SetParent(nullptr);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().position(), {10, 0, 4}, 1e-4f)));
    EXPECT_EQ(child.scene(), parent.scene()) << "a new root stays in its scene";
}

TEST(Hierarchy, ReparentingCanKeepLocalValuesInstead) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    GameObject& child = world.CreateObject("child");
    child.transform().SetPosition({1, 2, 3});
    // Passing false keeps the local values, so the world position moves instead: the parent has
    // only an offset, and 10 + 1 gives x = 11.
    child.transform().SetParent(&parent.transform(), false);
    EXPECT_EQ(child.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().position(), {11, 2, 3}, 1e-5f)));
}

TEST(Hierarchy, ReparentingUnderAnInactiveParentDisables) {
    HookLog log;
    World world;
    GameObject& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    GameObject& object = world.CreateObject("object");
    object.AddComponent<Recorder>(log, "object");
    // Moving below an inactive parent disables the component just as switching it off would.
    // Moving it out again enables it without a second Awake.
    object.transform().SetParent(&hidden.transform());
    EXPECT_FALSE(object.activeInHierarchy());
    object.transform().SetParent(nullptr);
    EXPECT_EQ(log.Of("object"), (Lines{"Awake", "OnEnable", "OnDisable", "OnEnable"}));
}

TEST(Hierarchy, RefusedTreeChangesNameTheObject) {
    World world;
    Tree tree(world);
    try {
        // a1 is a grandchild of r1, so accepting this would make r1 its own ancestor. The error
        // has to name the object that was being moved.
        tree.r1.transform().SetParent(&tree.a1.transform());
        FAIL() << "a cycle was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("r1"), std::string::npos);
    }
    World other;
    // A parent must belong to the same world as the new child.
    EXPECT_THROW(other.CreateObject("stranger", &tree.r1.transform()), std::logic_error);
    // A transform cannot be destroyed apart from its object.
    EXPECT_THROW(world.Destroy(tree.r1.transform()), std::logic_error);
}

TEST(Hierarchy, ADyingTreeCannotGrowOrMove) {
    HookLog log;
    World world;
    Tree tree(world);
    GameObject& outside = world.CreateObject("outside");
    auto& recorder = tree.a.AddComponent<Recorder>(log, "a");
    // Creating the child has to throw, so FAIL is not reached; the exception leaves the hook and
    // is logged as an error.
    recorder.On("OnDestroy", [&] {
        world.CreateObject("late-child", &tree.a.transform());
        FAIL() << "a child was added to a dying object";
    });
    // The new parent is alive and well, so the refusal can only come from a1 being part of the
    // tree that is going away.
    recorder.On("OnDisable", [&] { tree.a1.transform().SetParent(&outside.transform()); });
    LogCapture capture;
    world.DestroyImmediate(tree.r1);
    world.Step(kFrame);
    // One error from each hook. The logged paths still start at r1, so the tree keeps its links
    // while the hooks run.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_TRUE(capture.Contains("cannot get a child: r1/a"));
    EXPECT_TRUE(capture.Contains("cannot change its parent: r1/a/a1"));
    EXPECT_EQ(outside.transform().childCount(), 0);
    // Inactive objects are included, so a survivor of r1's tree could not hide. "outside" is alive
    // too but carries no Marker, which leaves r2 alone.
    EXPECT_EQ(NamesOf(world.FindObjectsOfType<Marker>(true)), (Lines{"r2"}));
}

}  // namespace
}  // namespace hexisle
