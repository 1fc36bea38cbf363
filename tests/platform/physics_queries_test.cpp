// Collision layers by name, OverlapSphere filtering, and collider queries through the transform.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/hex_prism_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// The tests build small worlds of colliders and compare what the layer table, sphere queries,
// trigger callbacks and shape queries report with positions worked out by hand. Trigger enters are
// read after a world step, while OverlapSphere, pairCount and controller moves are also checked
// directly after a change, with no step between. Query results pass through Names, which sorts
// them, so no test depends on the order in which the physics finds colliders. Each test owns its
// World, and layer names and ignore rules set in one do not reach another.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders)
        names.push_back(c->name());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PhysicsQueries, LayersAreNamedPerWorldAndMasksIgnoreUnknownNames) {
    World world;
    CollisionLayers& layers = world.System<PhysicsWorld>().layers();
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    layers.SetName(8, "Hex");
    layers.SetName(31, "Player");
    EXPECT_EQ(layers.NameToLayer("Hex"), 8);
    EXPECT_EQ(layers.NameToLayer("hex"), -1) << "names are case-sensitive";
    EXPECT_EQ(layers.LayerToName(31), "Player");
    // A name with no layer adds no bit, so "Nowhere" leaves just bits 8 and 31. The literals are
    // unsigned because bit 31 is the sign bit of a signed int.
    EXPECT_EQ(layers.GetMask({"Hex", "Player", "Nowhere"}), (1u << 8) | (1u << 31));
    const std::vector<std::string> names = {"Default", "Hex"};
    EXPECT_EQ(layers.GetMask(names), (1u << 0) | (1u << 8));
    // Layers run from 0 to 31, one for each bit of the mask, so 32 is the first index refused.
    EXPECT_THROW(layers.SetName(32, "Beyond"), std::out_of_range);

    World other;
    EXPECT_EQ(other.System<PhysicsWorld>().layers().NameToLayer("Hex"), -1);
}

// Counts enters alone, so a test can tell a pair that stands from one that is reported again.
class ReportCount : public Component {
  public:
    void OnTriggerEnter(Collider&) override { ++enters; }
    int enters = 0;
};

TEST(PhysicsQueries, LayersThatIgnoreEachOtherNeitherPairNorBlock) {
    World world;
    CollisionLayers& layers = world.System<PhysicsWorld>().layers();
    layers.SetName(9, "Ghost");
    // The rule has no direction: it is set here as (9, 0) and read back below as (0, 9).
    layers.IgnoreCollision(9, 0);
    EXPECT_TRUE(layers.IsCollisionIgnored(0, 9));
    EXPECT_THROW(layers.IgnoreCollision(9, 40), std::out_of_range);

    GameObject& zone = world.CreateObject("zone");
    zone.SetLayer(9);
    zone.AddComponent<SphereCollider>().SetTrigger(true);
    auto& count = zone.AddComponent<ReportCount>();
    GameObject& wall = world.CreateObject("wall");
    wall.SetLayer(9);
    // The wall stands at x = 2, in the middle of the worker's walk from x = 0 to x = 4. It shares
    // the zone's layer, so one ignore rule covers both trigger pairing and blocking.
    wall.transform().SetPosition({2, 1, 0});
    wall.AddComponent<BoxCollider>();
    GameObject& worker = world.CreateObject("worker");
    auto& controller = worker.AddComponent<CharacterController>();
    world.Step(0.02f);
    EXPECT_EQ(count.enters, 0);
    controller.Move({4, 0, 0});
    EXPECT_FLOAT_EQ(worker.transform().position().x, 4.f);

    // Passing false as the third argument lifts the rule again for the same two layers.
    layers.IgnoreCollision(9, 0, false);
    controller.Move({-4, 0, 0});
    EXPECT_LT(worker.transform().position().x, 4.f) << "blocked once the layers meet again";
}

TEST(PhysicsQueries, OverlapSphereFiltersByLayerAndTriggersAndSeesMovedBodies) {
    World world;
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    physics.layers().SetName(8, "Hex");
    auto add = [&](const std::string& name, glm::vec3 at, int layer, bool trigger) -> GameObject& {
        GameObject& object = world.CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition(at);
        object.AddComponent<BoxCollider>().SetTrigger(trigger);
        return object;
    };
    add("ground", {0, 0, 0}, 0, false);
    add("tile", {1, 0, 0}, 8, false);
    add("zone", {-1, 0, 0}, 8, true);
    add("far", {9, 0, 0}, 8, false);
    GameObject& cart = add("cart", {30, 0, 0}, 0, false);
    cart.AddComponent<Rigidbody>();

    // The sphere reaches from x = -1 to x = 1, which takes in the centres of "tile" and "zone".
    // "far" at 9 and "cart" at 30 stay outside.
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 1.f)),
              (std::vector<std::string>{"ground", "tile", "zone"}));
    // The mask drops "ground", which is on layer 0. "far" passes the mask but is still out of
    // range, so both conditions must hold.
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 1.f, physics.layers().GetMask({"Hex"}))),
              (std::vector<std::string>{"tile", "zone"}));
    // The last argument leaves out triggers, which removes "zone" although its layer is accepted.
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 1.f, kAllLayers, false)),
              (std::vector<std::string>{"ground", "tile"}));

    cart.transform().SetPosition({0, 0, 1});  // carried by a body: seen where it is now
    // The query spans z = 1.4 to 2.6 and the cart's centre is at z = 1, so the cart is found by
    // the extent of its box. Neither a step nor SyncTransform comes between the move and the
    // query.
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 2}, 0.6f)), (std::vector<std::string>{"cart"}));
    cart.SetActive(false);
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 2}, 0.6f).empty());
}

TEST(PhysicsQueries, HugeCollidersHugeQueriesAndANewCellSizeStillMeetEverything) {
    World world;
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    GameObject& slab = world.CreateObject("slab");  // far more cells than one collider may take
    auto& slabBox = slab.AddComponent<BoxCollider>();
    // The slab spans -1000 to 1000 in x and z, so the cart at (700, -650) and the post at (-900,
    // 900) both lie within it.
    slabBox.SetSize({2000, 1, 2000});
    slabBox.SetTrigger(true);
    auto& count = slab.AddComponent<ReportCount>();
    GameObject& cart = world.CreateObject("cart");
    cart.transform().SetPosition({700, 0, -650});
    // Only the cart has a body, so the slab has to meet both a collider that moves with a body and
    // one that stays put.
    cart.AddComponent<Rigidbody>();
    cart.AddComponent<SphereCollider>();
    GameObject& post = world.CreateObject("post");
    post.transform().SetPosition({-900, 0, 900});
    post.AddComponent<SphereCollider>();
    world.Step(0.02f);
    EXPECT_EQ(count.enters, 2);
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 5000.f)),
              (std::vector<std::string>{"cart", "post", "slab"}));

    physics.SetCellSize(0.5f);
    // The cart's new place is still over the slab, so its pair continues while both the grid and
    // the position change.
    cart.transform().SetPosition({-700, 0, 650});
    world.Step(0.02f);
    EXPECT_EQ(count.enters, 2) << "pairs survive re-binning without new reports";
    EXPECT_EQ(physics.pairCount(), 2u);
    EXPECT_EQ(Names(physics.OverlapSphere({-700, 0, 650}, 1.f)),
              (std::vector<std::string>{"cart", "slab"}));
    // Switching the slab off drops both of its pairs at once, without waiting for a step.
    slab.SetActive(false);
    EXPECT_EQ(physics.pairCount(), 0u);
    EXPECT_EQ(Names(physics.OverlapSphere({-700, 0, 650}, 1.f)),
              (std::vector<std::string>{"cart"}));
}

TEST(PhysicsQueries, ColliderQueriesFollowCentreRotationAndScale) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    // The parent's scale doubles the child's offsets and sizes, and its position moves the child's
    // origin to x = 10. Every expected number below includes both.
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = world.CreateObject("child", &parent.transform());
    child.transform().SetLocalEulerAngles({0, 90, 0});

    auto& sphere = child.AddComponent<SphereCollider>();
    sphere.SetCenter({1, 0, 0});  // local x turned to world -z, doubled
    // The centre lands at (10, 0, -2) and the scaled radius is 1, so the sphere covers z = -3 to
    // -1. That puts -2.9 inside and -0.9 outside.
    EXPECT_TRUE(sphere.ContainsPoint({10, 0, -2.9f}));
    EXPECT_FALSE(sphere.ContainsPoint({10, 0, -1.f + 0.1f}));
    EXPECT_NEAR(glm::distance(sphere.ClosestPoint({10, 5, -2}), glm::vec3(10, 1, -2)), 0, 1e-4f);

    auto& capsule = child.AddComponent<CapsuleCollider>();
    capsule.SetDirection(CapsuleAxis::X);  // along world z after the turn
    // Height 4 doubles to 8, so the capsule reaches 4 each way along world z. The point 3.9 away
    // in z is inside, while the one 3.9 away in x is outside.
    capsule.SetHeight(4);
    EXPECT_TRUE(capsule.ContainsPoint({10, 0, 3.9f}));
    EXPECT_FALSE(capsule.ContainsPoint({13.9f, 0, 0}));

    auto& hex = child.AddComponent<HexPrismCollider>();
    hex.SetCircumradius(1);
    const Aabb bounds = hex.bounds();
    EXPECT_NEAR(bounds.max.x - 10, 2.f, 1e-4f) << "a corner turned from +z to +x, doubled";
    EXPECT_NEAR(bounds.max.y, 1.f, 1e-4f);

    // Bad dimensions and non-finite coordinates are refused with an exception by the setters
    // themselves.
    EXPECT_THROW(hex.SetCircumradius(-1), std::invalid_argument);
    EXPECT_THROW(sphere.SetCenter({0, NAN, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace hexisle
