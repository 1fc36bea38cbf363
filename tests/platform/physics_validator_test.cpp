// The physics validator: a busy scene's bookkeeping holds step after step, and each structure
// broken on purpose is named with the invariant and the collider concerned.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_validator.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"
#include "validator_break_case.hpp"

namespace hexisle {

// Hands the tests the physics' own records, to break them.
struct PhysicsWorldTestAccess {
    // Each accessor hands out a reference, so a change made through it lands in the live record,
    // and auto& spares the tests from naming the types behind it.
    static auto& proxies(PhysicsWorld& physics) { return physics.proxies_; }
    static auto& stamps(PhysicsWorld& physics) { return physics.stamps_; }
    static auto& grid(PhysicsWorld& physics) { return physics.grid_; }
    static auto& parkedCount(PhysicsWorld& physics) { return physics.parkedCount_; }
    static auto& freeProxies(PhysicsWorld& physics) { return physics.freeProxies_; }
    static auto& moving(PhysicsWorld& physics) { return physics.moving_; }
    static auto& dirty(PhysicsWorld& physics) { return physics.dirty_; }
    // A proxy's id is its index in proxies_, found here by comparing collider addresses one by
    // one. A collider without a proxy throws instead of yielding an id that would index some other
    // record.
    static std::uint32_t IdOf(PhysicsWorld& physics, const Collider& collider) {
        for (std::uint32_t id = 0; id < physics.proxies_.size(); ++id)
            if (physics.proxies_[id].collider == &collider)
                return id;
        throw std::logic_error("no proxy for " + collider.name());
    }
};

namespace {

using Access = PhysicsWorldTestAccess;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// At the ball's speed of 2 this moves it 0.04 per step, so it stays near the zone through the
// whole forty-frame run.
constexpr float kStep = 0.02f;

// The hooks are empty because these tests look at the bookkeeping, not at what is reported.
class ContactListener : public Component {
  public:
    void OnTriggerEnter(Collider&) override {}
    void OnCollisionEnter(const Collision&) override {}
};

// A still trigger zone with a still solid in it, a wide wall over many cells, and a moving
// trigger ball carried by a body; every structure the validator walks has an entry.
struct BusyScene {
    // Members initialise in declaration order: the world must come first, since physics and every
    // object below are made from it.
    World world;
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    GameObject& zone = Sphere("zone", {0, 0, 0}, 1.f, true);
    // Spans x from 0.9 to 1.5 while the zone reaches 1.0, so the two overlap by 0.1 and form a
    // pair.
    GameObject& near = Sphere("near", {1.2f, 0, 0}, 0.3f, false);
    GameObject& ball = Sphere("ball", {-1.f, 0, 0}, 0.4f, true);
    GameObject& wall = world.CreateObject("wall");

    BusyScene() {
        wall.transform().SetPosition({0.f, 0.f, 3.f});
        wall.AddComponent<BoxCollider>().SetSize({14.f, 1.f, 0.5f});
        ball.AddComponent<Rigidbody>().SetVelocity({2.f, 0.f, 0.f});
        // One step up front, so a test starts with pairs already found rather than with colliders
        // still waiting for their first step.
        world.Step(kStep);
    }
    GameObject& Sphere(const std::string& name, glm::vec3 position, float radius, bool trigger) {
        GameObject& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        auto& collider = object.AddComponent<SphereCollider>();
        collider.SetRadius(radius);
        collider.SetTrigger(trigger);
        object.AddComponent<ContactListener>();
        return object;
    }
    // The object must carry a collider, as the result of GetComponent is dereferenced unchecked.
    std::uint32_t IdOf(GameObject& object) {
        return Access::IdOf(physics, *object.GetComponent<Collider>());
    }
    void Validate() { PhysicsValidator(physics).Validate(); }
};

TEST(PhysicsValidator, ABusySceneHoldsThroughMovesReArmsAndRemovals) {
    BusyScene scene;
    // Without a pair to begin with, the loop below could pass while checking very little.
    ASSERT_GT(scene.physics.pairCount(), 0u);
    for (int frame = 0; frame < 40; ++frame) {
        auto* zoneCollider = scene.zone.GetComponent<Collider>();
        if (frame % 3 == 0) {
            // The game's re-arm: off and on within a frame, parked in between.
            zoneCollider->SetEnabled(false);
            // Checks the state between off and on, which no step ever gets to see.
            scene.Validate();
            zoneCollider->SetEnabled(true);
        }
        if (frame == 7)
            scene.near.GetComponent<Collider>()->SetEnabled(false);
        // Nothing may use scene.near after this frame; the switch-off at frame 7 comes earlier for
        // that reason.
        if (frame == 11)
            scene.world.DestroyImmediate(scene.near);
        // The wall shrinks from x = -7..7 to -1..1, so it has to give up grid cells it covered
        // before.
        if (frame == 20)
            scene.wall.GetComponent<BoxCollider>()->SetSize({2.f, 1.f, 0.5f});
        // Validated on both sides of the step: first with the frame's changes still pending, then
        // with them worked in.
        scene.Validate();
        scene.world.Step(kStep);
        scene.Validate();
    }
}

using BreakCase = validator_test::BreakCase<BusyScene>;

// Each break leaves a world that its tear-down survives.
class PhysicsValidatorBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(PhysicsValidatorBreaks, NamesTheInvariantAndTheCollider) {
    BusyScene scene;
    ASSERT_NO_THROW(scene.Validate());
    // Runs outside the matcher below, so a logic_error from a failed IdOf lookup fails the test
    // instead of passing for the validator's report.
    GetParam().breakIt(scene);
    EXPECT_THAT([&] { scene.Validate(); },
                ThrowsMessage<std::logic_error>(
                    AllOf(HasSubstr(GetParam().invariant), HasSubstr(GetParam().about))));
}

// The texts are matched as substrings of the validator's message, so rewording a message there
// means changing its case here. Clearing near's contacts is reported about the zone, which still
// lists the pair. The dirty and moving cases append an id without updating its proxy, so the extra
// entry sits in a slot the proxy does not name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsValidatorBreaks,
    ::testing::Values(
        BreakCase{"a dirty list entry is not the slot its proxy names", "zone",
                  [](BusyScene& s) { Access::dirty(s.physics).push_back(s.IdOf(s.zone)); }},
        BreakCase{
            "a pair is not recorded once on its partner's side", "zone",
            [](BusyScene& s) { Access::proxies(s.physics)[s.IdOf(s.near)].contacts.clear(); }},
        BreakCase{"a proxy is missing from a grid cell its bounds cover", "wall",
                  [](BusyScene& s) {
                      const auto& wall = Access::proxies(s.physics)[s.IdOf(s.wall)];
                      // Only the grid loses the entry; the proxy keeps its recorded cells, and
                      // that mismatch is what gets reported.
                      Access::grid(s.physics).Remove(s.IdOf(s.wall), wall.cells, false, wall.layer);
                  }},
        BreakCase{"a free proxy is still in a grid cell", "no live collider",
                  [](BusyScene& s) {
                      // Taken by value, because the removal and the step that follow may alter the
                      // proxy records.
                      const auto wall = Access::proxies(s.physics)[s.IdOf(s.wall)].cells;
                      s.world.DestroyImmediate(s.near);
                      s.world.Step(kStep);
                      // The id given back by the destroyed near object; back() needs the list to
                      // be non-empty, so the removal and the step come first.
                      const std::uint32_t freed = Access::freeProxies(s.physics).back();
                      Access::grid(s.physics).Insert(freed, wall, {}, false);
                  }},
        BreakCase{"a moving list entry is not the slot its proxy names", "ball",
                  [](BusyScene& s) { Access::moving(s.physics).push_back(s.IdOf(s.ball)); }},
        BreakCase{"contact tag differs from its collider's", "near",
                  [](BusyScene& s) { Access::stamps(s.physics)[s.IdOf(s.near)].contactTag = 7; }},
        BreakCase{"the parked count is 1", "",
                  [](BusyScene& s) { ++Access::parkedCount(s.physics); }}));

}  // namespace
}  // namespace hexisle
