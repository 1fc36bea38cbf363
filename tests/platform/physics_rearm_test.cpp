// Re-arming a trigger that stays put (off and on again within one frame, as the game does after
// every state change): whatever happens to it or its partners meanwhile, the next step reports
// the pairs that stand then and nothing for the ones that went.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/physics_test_recorder.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

using physics_test::Enter;
using physics_test::TriggerEvent;
using physics_test::TriggerRecorder;

// Each test builds fresh ZoneScenes, steps once so that the first pairs form, and empties the
// shared log before changing anything. Colliders are then switched off, altered and switched on
// again, and the following step must report just the pairs that stand at that moment. The log has
// to be emptied first, or the enters of the first step would mix with those under test. Pair
// counts are compared alongside the events, and several tests take one more step to show that a
// standing pair is not announced twice.
constexpr float kStep = 0.02f;
// This layer behaves like any other until a case calls IgnoreCollision with it.
constexpr int kIgnoredLayer = 9;

// A zone trigger overlapping "near", with "far" out of its reach; none of them moves by itself.
struct ZoneScene {
    // Members are initialised in the order they are declared, and the Sphere calls below use both
    // world and log. Those two must therefore stay above the three objects.
    World world;
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    std::vector<TriggerEvent> log;
    // A zone of radius 1 and a partner of radius 0.3 meet when their centres are less than 1.3
    // apart. "near" at 1.2 is just inside that reach and "far" at 5 is well outside it. The cases
    // below are built on this sum.
    GameObject& zone = Sphere("zone", {0, 0, 0}, 1.f, true);
    GameObject& near = Sphere("near", {1.2f, 0, 0}, 0.3f, false);
    GameObject& far = Sphere("far", {5, 0, 0}, 0.3f, false);

    GameObject& Sphere(const std::string& name, glm::vec3 position, float radius, bool trigger,
                       int layer = 0) {
        GameObject& object = world.CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        auto& collider = object.AddComponent<SphereCollider>();
        collider.SetRadius(radius);
        collider.SetTrigger(trigger);
        // Every object records, not only the trigger, so one new pair adds two events to the log,
        // one from each side.
        object.AddComponent<TriggerRecorder>(log);
        return object;
    }
    static void MoveTo(GameObject& object, glm::vec3 position) {
        object.transform().SetPosition(position);
        // These spheres carry no body, so a move of an active one is handed to the physics here
        // rather than left to the transform alone.
        object.GetComponent<SphereCollider>()->SyncTransform();
    }
    // Returns the events so far and leaves the log empty, so each call covers only what happened
    // since the last one.
    std::vector<TriggerEvent> Take() { return std::exchange(log, {}); }
};

// The names in entered must be in alphabetical order, because the zone's events are sorted by
// partner before the comparison. Their number is also the expected pair count, so a case must not
// create pairs that leave the zone out.
struct ReArmCase {
    const char* what;
    std::function<void(ZoneScene&)> meanwhile;  // between switching the zone off and on
    std::vector<std::string> entered;           // the zone's enters at the next step
};

TEST(PhysicsReArm, NextStepReportsThePairsStandingThen) {
    // Cases that resize the zone follow the same sum of radii: shrunk to 0.5 it reaches 0.8, short
    // of "near" at 1.2, and grown to 5 it reaches 5.3, past "far" at 5.
    const std::vector<ReArmCase> cases{
        {"nothing changes", [](ZoneScene&) {}, {"near"}},
        {"partner destroyed", [](ZoneScene& s) { s.world.DestroyImmediate(s.near); }, {}},
        {"partner deactivated", [](ZoneScene& s) { s.near.SetActive(false); }, {}},
        {"partner disabled and enabled",
         [](ZoneScene& s) {
             // The partner is away and back before the step, while the zone is still off, so the
             // pair must be found as if nothing had happened.
             s.near.GetComponent<SphereCollider>()->SetEnabled(false);
             s.near.GetComponent<SphereCollider>()->SetEnabled(true);
         },
         {"near"}},
        {"partner added",
         [](ZoneScene& s) {
             s.Sphere("new", {-0.5f, 0, 0}, 0.3f, false);
         },
         {"near", "new"}},
        {"partners moved",
         [](ZoneScene& s) {
             // The two swap roles: "near" at distance 3 is beyond the reach of 1.3, and "far" at
             // 0.5 is now inside it.
             ZoneScene::MoveTo(s.near, {3, 0, 0});
             ZoneScene::MoveTo(s.far, {0, 0, 0.5f});
         },
         {"far"}},
        {"zone moved",
         [](ZoneScene& s) {
             // No SyncTransform is needed for the zone, since it is off and is switched on again
             // at its new place. From 4.5 it is 0.5 away from "far" and 3.3 away from "near".
             s.zone.transform().SetPosition({4.5f, 0, 0});
         },
         {"far"}},
        {"zone moved within its cell",
         [](ZoneScene& s) {
             // The distance to "near" shrinks from 1.2 to 1.1, so the set of partners stays the
             // same although the zone has moved.
             s.zone.transform().SetPosition({0.1f, 0, 0});
         },
         {"near"}},
        {"zone shrunk",
         [](ZoneScene& s) { s.zone.GetComponent<SphereCollider>()->SetRadius(0.5f); },
         {}},
        {"zone grown",
         [](ZoneScene& s) { s.zone.GetComponent<SphereCollider>()->SetRadius(5.f); },
         {"far", "near"}},
        {"zone on an ignoring layer",
         [](ZoneScene& s) {
             s.physics.layers().IgnoreCollision(0, kIgnoredLayer);
             // The layer changes while the zone is off, so the new one must count as soon as the
             // zone returns.
             s.zone.SetLayer(kIgnoredLayer);
         },
         {}},
        {"zone no longer a trigger",
         [](ZoneScene& s) { s.zone.GetComponent<SphereCollider>()->SetTrigger(false); },
         {}},
        {"partner moved to an ignoring layer",
         [](ZoneScene& s) {
             s.physics.layers().IgnoreCollision(0, kIgnoredLayer);
             s.near.SetLayer(kIgnoredLayer);
             // The partner stays active here, so its new layer is passed on by SyncTransform. In
             // the re-armed variant below, switching the partner off and on does that work
             // instead.
             s.near.GetComponent<SphereCollider>()->SyncTransform();
         },
         {}},
        {"partner re-armed on an ignoring layer",
         [](ZoneScene& s) {
             s.physics.layers().IgnoreCollision(0, kIgnoredLayer);
             s.near.SetActive(false);
             s.near.SetLayer(kIgnoredLayer);
             s.near.SetActive(true);
         },
         {}},
        {"layers made to ignore each other",
         [](ZoneScene& s) { s.physics.layers().IgnoreCollision(0, 0); },
         {}},
        {"collider added far away",
         [](ZoneScene& s) {
             // The newcomer is 40 away and meets nothing, yet it is a change to the world while
             // the zone is off. The old pair must still come back.
             s.Sphere("elsewhere", {40, 0, 0}, 0.3f, false);
         },
         {"near"}},
        {"collider removed far away",
         [](ZoneScene& s) { s.world.DestroyImmediate(s.far); },
         {"near"}},
        {"zone switched off and on twice",
         [](ZoneScene& s) {
             // The zone is already off when this runs, so it ends off again and the loop's own
             // SetActive(true) is the second switch-on.
             s.zone.SetActive(true);
             s.zone.SetActive(false);
         },
         {"near"}},
    };
    for (const ReArmCase& c : cases) {
        ZoneScene scene;
        scene.world.Step(kStep);
        // One pair, zone and "near", is told to both sides, which gives two events.
        ASSERT_EQ(scene.Take().size(), 2u) << c.what;

        scene.zone.SetActive(false);
        // The pair goes as soon as the zone is switched off, before any step runs.
        EXPECT_EQ(scene.physics.pairCount(), 0u) << c.what;
        c.meanwhile(scene);
        scene.zone.SetActive(true);
        scene.world.Step(kStep);

        std::vector<TriggerEvent> zoneLog;
        // Only the zone's side is compared here. Exits are kept as well, so an exit told to the
        // zone would make the comparison fail.
        for (const TriggerEvent& event : scene.Take())
            if (event.receiver == "zone")
                zoneLog.push_back(event);
        // Grid order, which a re-arm may change; the pairs are what counts.
        std::sort(zoneLog.begin(), zoneLog.end(),
                  [](const TriggerEvent& a, const TriggerEvent& b) { return a.other < b.other; });
        std::vector<TriggerEvent> expected;
        for (const std::string& other : c.entered)
            expected.push_back(Enter("zone", other));
        EXPECT_EQ(zoneLog, expected) << c.what;
        EXPECT_EQ(scene.physics.pairCount(), c.entered.size()) << c.what;

        scene.world.Step(kStep);
        // This checks every receiver, so a late or repeated event on a partner's side fails too.
        EXPECT_TRUE(scene.Take().empty()) << c.what << ": pairs are found once";
    }
}

// Both sides of a pair re-armed in either order, while something elsewhere changes on one side's
// layer only: the side that may keep its pairs and the side that must search agree on one pair.
TEST(PhysicsReArm, BothSidesReArmedMakeThePairOnce) {
    constexpr int kTileLayer = 8;
    constexpr int kReachLayer = 9;
    struct Order {
        bool zoneOffFirst;
        bool zoneOnFirst;
        int changedLayer;  // a collider appears far away on it; -1 for none
    };
    // Two orders for switching off, two for switching on and three kinds of change give twelve
    // runs, each on a fresh scene.
    std::vector<Order> orders;
    for (const bool offFirst : {true, false})
        for (const bool onFirst : {true, false})
            for (const int changed : {-1, kTileLayer, kReachLayer})
                orders.push_back({offFirst, onFirst, changed});
    for (const Order& order : orders) {
        const std::string what = std::string("zone off ") +
                                 (order.zoneOffFirst ? "first" : "last") + ", on " +
                                 (order.zoneOnFirst ? "first" : "last") + ", change on layer " +
                                 std::to_string(order.changedLayer);
        ZoneScene scene;
        // As a hex island has them: tiles meet reaches and nothing else.
        for (int layer = 0; layer < CollisionLayers::kCount; ++layer) {
            // The third argument is true for every layer except the one that should meet, so these
            // two lines leave tile and reach open to each other and closed to the rest, themselves
            // included.
            scene.physics.layers().IgnoreCollision(kTileLayer, layer, layer != kReachLayer);
            scene.physics.layers().IgnoreCollision(kReachLayer, layer, layer != kTileLayer);
        }
        // The colliders already exist at this point, so their new layers must be synced before the
        // first step.
        scene.zone.SetLayer(kReachLayer);
        scene.near.SetLayer(kTileLayer);
        scene.far.SetLayer(kTileLayer);
        for (GameObject* object : {&scene.zone, &scene.near, &scene.far})
            object->GetComponent<SphereCollider>()->SyncTransform();
        scene.world.Step(kStep);
        ASSERT_EQ(scene.Take().size(), 2u) << what;

        GameObject& first = order.zoneOffFirst ? scene.zone : scene.near;
        GameObject& second = order.zoneOffFirst ? scene.near : scene.zone;
        // Both sides are off before the distant collider appears and before either returns, so
        // neither can meet the other until both are back.
        first.SetActive(false);
        second.SetActive(false);
        if (order.changedLayer >= 0)
            scene.Sphere("elsewhere", {40, 0, 0}, 0.3f, true, order.changedLayer);
        (order.zoneOnFirst ? scene.zone : scene.near).SetActive(true);
        (order.zoneOnFirst ? scene.near : scene.zone).SetActive(true);
        scene.world.Step(kStep);

        std::vector<TriggerEvent> log = scene.Take();
        // Sorting by receiver makes the result independent of which side is told first.
        std::sort(log.begin(), log.end(), [](const TriggerEvent& a, const TriggerEvent& b) {
            return a.receiver < b.receiver;
        });
        // Exactly one event for each side is expected: a pair found from both ends would show up
        // twice, and a pair that neither side looked for would be absent.
        EXPECT_EQ(log, (std::vector{Enter("near", "zone"), Enter("zone", "near")})) << what;
        EXPECT_EQ(scene.physics.pairCount(), 1u) << what;
        scene.world.Step(kStep);
        EXPECT_TRUE(scene.Take().empty()) << what;
    }
}

// A body that moves finds its pairs every step: the re-armed zone meets it where it is now.
TEST(PhysicsReArm, AMovingPartnerIsMetWhereItIsAtTheStep) {
    struct Case {
        const char* what;
        glm::vec3 velocity;
        std::vector<TriggerEvent> expected;
    };
    // The log is not sorted in this test, so the zone's event must also come before the body's.
    const std::vector<Case> cases{
        {"still inside", {0, 0, 0}, {Enter("zone", "body"), Enter("body", "zone")}},
        {"gone out", {100, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        ZoneScene scene;
        GameObject& body = scene.Sphere("body", {0, 0, 0.5f}, 0.3f, false);
        auto& rigidbody = body.AddComponent<Rigidbody>();
        scene.world.Step(kStep);
        // The zone now has two partners, "near" and "body", and each pair is told to both sides.
        ASSERT_EQ(scene.Take().size(), 4u) << c.what;

        scene.zone.SetActive(false);
        // At 100 units a second a step of 0.02 carries the body 2 units, to about 2.06 from the
        // zone's centre and past the reach of 1.3. The pair is absent only if the step moves the
        // body before it settles the pairs.
        rigidbody.SetVelocity(c.velocity);
        scene.zone.SetActive(true);
        scene.world.Step(kStep);
        std::vector<TriggerEvent> bodyLog;
        for (const TriggerEvent& event : scene.Take())
            if (event.receiver == "body" || event.other == "body")
                bodyLog.push_back(event);
        EXPECT_EQ(bodyLog, c.expected) << c.what;
        // The zone and "near" always make one pair. The body's two events stand for one more, so
        // the count is 2 when it stays and 1 when it leaves.
        EXPECT_EQ(scene.physics.pairCount(), 1u + c.expected.size() / 2) << c.what;
    }
}

TEST(PhysicsReArm, ASwitchedOffColliderIsFoundByNothingUntilItIsBack) {
    ZoneScene scene;
    scene.world.Step(kStep);
    scene.Take();
    scene.zone.SetActive(false);
    // The zone was the only collider covering the origin, and the query misses it at once, without
    // a step.
    EXPECT_TRUE(scene.physics.OverlapSphere({0, 0, 0}, 0.1f).empty());
    // A collider that is off is not counted as tracked, which leaves "near" and "far".
    EXPECT_EQ(scene.physics.trackedColliderCount(), 2u);

    // A partner that moves into the zone's place while it is off meets nothing at the step.
    ZoneScene::MoveTo(scene.far, {0.2f, 0, 0});
    scene.world.Step(kStep);
    // "far" now lies where the zone was, but neither it nor "near" is a trigger, so no pair can
    // form.
    EXPECT_TRUE(scene.Take().empty());
    EXPECT_EQ(scene.physics.trackedColliderCount(), 2u);

    scene.zone.SetActive(true);
    // The zone can be queried as soon as it is on, before the step that reports its pairs.
    EXPECT_EQ(scene.physics.OverlapSphere({0, 0, 0}, 0.1f).size(), 2u);  // zone and far
    scene.world.Step(kStep);
    EXPECT_EQ(scene.Take().size(), 4u);  // near and far, each told once
}

TEST(PhysicsReArm, AColliderDestroyedWhileOffLeavesNothingBehind) {
    ZoneScene scene;
    scene.world.Step(kStep);
    scene.Take();
    scene.zone.SetActive(false);
    scene.world.DestroyImmediate(scene.zone);
    // It has the zone's old position, size and trigger setting, so anything left over from the
    // destroyed zone would show up as an extra or missing event.
    scene.Sphere("late", {0, 0, 0}, 1.f, true);  // may take over the zone's place
    scene.world.Step(kStep);
    // No sorting is done, so "near" must be told before "late". No exit for the destroyed zone may
    // appear either.
    EXPECT_EQ(scene.Take(), (std::vector{Enter("near", "late"), Enter("late", "near")}));
    // The three are "near", "far" and "late", so the destroyed zone is no longer counted.
    EXPECT_EQ(scene.physics.trackedColliderCount(), 3u);
    EXPECT_EQ(scene.physics.pairCount(), 1u);
}

}  // namespace
}  // namespace hexisle
