// Trigger reports of the physics step: which pairs report, when, to whom, and what survives
// deactivation, disabling and destruction in the middle of a delivery.
#include <gtest/gtest.h>

#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/physics_test_recorder.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

using physics_test::Enter;
using physics_test::Exit;
using physics_test::TriggerEvent;
using physics_test::TriggerRecorder;

// Builds small worlds of named colliders, steps them and compares the trigger reports that arrive.
// All recorders made by the fixture write to one log, so the order between objects is checked as
// well as the content. Tests empty that log after a step and thus see only what came since.
// Several tests hang a callback on a recorder to switch off or destroy objects while reports are
// still being delivered.
constexpr float kStep = 0.02f;

class PhysicsTriggers : public ::testing::Test {
  protected:
    // With moves set, the object gets a Rigidbody and each step picks up its new position. Without
    // it, a position set after creation goes unnoticed until SyncTransform is called.
    GameObject& Sphere(const std::string& name, glm::vec3 position, float radius, bool trigger,
                       bool moves = false) {
        GameObject& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        auto& collider = object.AddComponent<SphereCollider>();
        collider.SetRadius(radius);
        collider.SetTrigger(trigger);
        if (moves)
            object.AddComponent<Rigidbody>();
        object.AddComponent<TriggerRecorder>(log);
        return object;
    }
    // Empties the vector in place, so the recorders' references to it stay good.
    std::vector<TriggerEvent> TakeLog() { return std::exchange(log, {}); }

    World world;
    std::vector<TriggerEvent> log;
};

TEST_F(PhysicsTriggers, EnterWhenOverlapBeginsAndExitWhenItEnds) {
    Sphere("zone", {0, 0, 0}, 1.f, true);
    GameObject& ball = Sphere("ball", {5, 0, 0}, 0.5f, false, true);
    world.Step(kStep);
    EXPECT_TRUE(TakeLog().empty());

    // The radii add up to 1.5, so a distance of 1.4 overlaps.
    ball.transform().SetPosition({1.4f, 0, 0});
    world.Step(kStep);
    EXPECT_EQ(TakeLog(), (std::vector{Enter("zone", "ball"), Enter("ball", "zone")}));

    // The ball jumps to the other side of the zone, but overlaps both before and after the step,
    // so the pair simply goes on.
    ball.transform().SetPosition({-1.f, 0, 0});  // still inside: nothing new
    world.Step(kStep);
    EXPECT_TRUE(TakeLog().empty());

    ball.transform().SetPosition({-1.5f, 0, 0});  // touching is not overlapping
    world.Step(kStep);
    EXPECT_EQ(TakeLog(), (std::vector{Exit("zone", "ball"), Exit("ball", "zone")}));
    // The pair must be forgotten as well as reported, or a later overlap would not count as new.
    EXPECT_EQ(world.System<PhysicsWorld>().pairCount(), 0u);
}

TEST_F(PhysicsTriggers, PairsReportOnlyWhenOneSideIsATrigger) {
    struct Case {
        bool firstTrigger;
        bool secondTrigger;
        bool reports;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, true, true}, Case{true, true, true},
                          Case{false, false, false}}) {
        // A new world for each case keeps pairs of one case from showing up in the next.
        World caseWorld;
        std::vector<TriggerEvent> caseLog;
        for (const auto& [name, trigger, x] :
             {std::tuple{"a", c.firstTrigger, 0.f}, std::tuple{"b", c.secondTrigger, 0.5f}}) {
            GameObject& object = caseWorld.CreateObject(name);
            object.transform().SetPosition({x, 0, 0});
            object.AddComponent<BoxCollider>().SetTrigger(trigger);
            object.AddComponent<TriggerRecorder>(caseLog);
        }
        caseWorld.Step(kStep);
        // One trigger is enough for both sides to hear. The first object created hears first,
        // whichever of the two is the trigger.
        const std::vector<TriggerEvent> expected =
            c.reports ? std::vector{Enter("a", "b"), Enter("b", "a")} : std::vector<TriggerEvent>{};
        EXPECT_EQ(caseLog, expected) << c.firstTrigger << c.secondTrigger;
    }
}

TEST_F(PhysicsTriggers, CollidersThatStayPutPairOnceAndMoveOnlyWhenSynced) {
    Sphere("zone", {0, 0, 0}, 1.f, true);
    // No body here, so the post is one of the colliders that stay put. Its distance of 1 is inside
    // the combined radius of 1.5.
    GameObject& post = Sphere("post", {1, 0, 0}, 0.5f, false);
    world.Step(kStep);
    EXPECT_EQ(TakeLog(), (std::vector{Enter("zone", "post"), Enter("post", "zone")}));
    for (int i = 0; i < 5; ++i)
        world.Step(kStep);
    EXPECT_TRUE(TakeLog().empty());

    post.transform().SetPosition({4, 0, 0});
    world.Step(kStep);
    EXPECT_TRUE(TakeLog().empty()) << "a collider without a body is not re-read by itself";
    // Hands over the position set earlier. At distance 4 the pair is over, and the next step
    // reports the exit.
    post.GetComponent<SphereCollider>()->SyncTransform();
    world.Step(kStep);
    EXPECT_EQ(TakeLog(), (std::vector{Exit("zone", "post"), Exit("post", "zone")}));
}

TEST_F(PhysicsTriggers, DeactivationDropsPairsSilentlyAndReArmingGivesFreshEnters) {
    GameObject& zone = Sphere("zone", {0, 0, 0}, 1.f, true);
    GameObject& ball = Sphere("ball", {0.5f, 0, 0}, 0.5f, false, true);
    world.Step(kStep);
    ASSERT_EQ(TakeLog().size(), 2u);

    // Switched off and on within one frame, as the game re-arms its neighbour triggers.
    zone.SetActive(false);
    zone.SetActive(true);
    // The pair is dropped at the switch itself, before any step runs. That is why the next step
    // sees the same overlap as a new one, although nothing moved.
    EXPECT_EQ(world.System<PhysicsWorld>().pairCount(), 0u);
    world.Step(kStep);
    EXPECT_EQ(TakeLog(), (std::vector{Enter("zone", "ball"), Enter("ball", "zone")}));

    // Off for a while: no exit when it goes, a fresh enter when it is back.
    zone.SetActive(false);
    // Two steps, so that an exit held back by one step would show up too.
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_TRUE(TakeLog().empty());
    zone.SetActive(true);
    world.Step(kStep);
    EXPECT_EQ(TakeLog(), (std::vector{Enter("zone", "ball"), Enter("ball", "zone")}));

    // Disabling the collider alone does the same, from either side.
    auto& ballCollider = *ball.GetComponent<SphereCollider>();
    // Here the solid side goes away while the zone stays armed, the reverse of the cases above.
    ballCollider.SetEnabled(false);
    world.Step(kStep);
    EXPECT_TRUE(TakeLog().empty());
    ballCollider.SetEnabled(true);
    world.Step(kStep);
    EXPECT_EQ(TakeLog(), (std::vector{Enter("zone", "ball"), Enter("ball", "zone")}));
}

TEST_F(PhysicsTriggers, ReportsReachEveryComponentDisabledOnesTooButNoInactiveObject) {
    GameObject& zone = Sphere("zone", {0, 0, 0}, 1.f, true);
    // A second recorder on the same object, so each report to the zone should leave two lines.
    auto& disabled = zone.AddComponent<TriggerRecorder>(log);
    disabled.SetEnabled(false);
    GameObject& ball = Sphere("ball", {0.5f, 0, 0}, 0.5f, false, true);
    world.Step(kStep);
    // The zone appears twice because its disabled recorder is told as well.
    EXPECT_EQ(TakeLog(),
              (std::vector{Enter("zone", "ball"), Enter("zone", "ball"), Enter("ball", "zone")}));

    // The exit is computed, then the zone's first receiver switches the ball off before the
    // ball's turn comes.
    zone.GetComponent<TriggerRecorder>()->onExit = [&](Collider&) { ball.SetActive(false); };
    ball.transform().SetPosition({3, 0, 0});
    world.Step(kStep);
    // Both zone recorders hear the exit, although the ball is inactive by the time the second is
    // called. The ball's own line is missing because an inactive object receives nothing.
    EXPECT_EQ(TakeLog(), (std::vector{Exit("zone", "ball"), Exit("zone", "ball")}));
}

TEST_F(PhysicsTriggers, AnEnterWhosePairWasDroppedDuringDeliveryIsSkipped) {
    GameObject& zone = Sphere("zone", {0, 0, 0}, 1.f, true);
    // The two balls are exactly 1 apart with radii of 0.5 and both are solid, so the only pairs
    // are those with the zone.
    GameObject& a = Sphere("a", {0.5f, 0, 0}, 0.5f, false);
    GameObject& b = Sphere("b", {-0.5f, 0, 0}, 0.5f, false);
    // The first report switches off whichever ball it did not name.
    zone.GetComponent<TriggerRecorder>()->onEnter = [&](Collider& other) {
        (&other.gameObject() == &a ? b : a).SetActive(false);
    };
    // Two pairs begin in this step, which would make four reports. The first report ends the other
    // pair, so two remain.
    world.Step(kStep);
    const std::vector<TriggerEvent> events = TakeLog();
    ASSERT_EQ(events.size(), 2u);
    // The test does not assume which ball comes first; it takes the name from the first report and
    // expects that same ball to hear next.
    EXPECT_EQ(events[1], Enter(events[0].other, "zone"));
}

TEST_F(PhysicsTriggers, ObjectsDestroyedDuringDeliveryGetNoFurtherReports) {
    GameObject& zone = Sphere("zone", {0, 0, 0}, 1.f, true);
    GameObject& a = Sphere("a", {0.5f, 0, 0}, 0.5f, false);
    GameObject& b = Sphere("b", {-0.5f, 0, 0}, 0.5f, false);
    // These can still be asked about an object after its destruction, when the plain references a
    // and b may no longer be used.
    const Ref<GameObject> refA(a), refB(b);
    zone.GetComponent<TriggerRecorder>()->onEnter = [&](Collider& other) {
        const Ref<GameObject>& rest = &other.gameObject() == refA.get() ? refB : refA;
        // Tests as false once the object is gone, so nothing is destroyed twice.
        if (rest)
            world.DestroyImmediate(*rest);
    };
    world.Step(kStep);
    const std::vector<TriggerEvent> events = TakeLog();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], Enter(events[0].other, "zone"));
    // Adds two booleans: exactly one of the balls must be gone.
    EXPECT_EQ(refA.IsMissing() + refB.IsMissing(), 1);

    // A receiver that destroys its own object stops the delivery to its other components.
    zone.GetComponent<TriggerRecorder>()->onEnter = nullptr;
    // It also overlaps the ball that survived, but both are solid and report nothing. The
    // survivor's pair with the zone continues, so it adds no new enter either.
    GameObject& late = Sphere("late", {0, 0, 0}, 0.5f, false);
    late.AddComponent<TriggerRecorder>(log);
    late.GetComponent<TriggerRecorder>()->onEnter = [&](Collider&) {
        world.DestroyImmediate(late);
    };
    world.Step(kStep);
    // Two recorders sit on the late object, yet only one line names it as receiver, since the
    // first one destroyed the object.
    EXPECT_EQ(TakeLog(), (std::vector{Enter("zone", "late"), Enter("late", "zone")}));
}

TEST_F(PhysicsTriggers, BodiesIntegrateTheirVelocityAndCarryTheirChildren) {
    Sphere("zone", {2, 0, 0}, 0.5f, true);
    GameObject& cart = world.CreateObject("cart");
    auto& body = cart.AddComponent<Rigidbody>();
    body.SetVelocity({5, 0, 0});
    // The load has a collider but no body of its own, and moves with the cart as its child.
    GameObject& load = world.CreateObject("load", &cart.transform());
    load.AddComponent<SphereCollider>().SetRadius(0.25f);
    load.AddComponent<TriggerRecorder>(log);

    for (int i = 0; i < 10; ++i)
        world.Step(kStep);
    // Ten steps of 0.02 at speed 5 cover a distance of 1.
    EXPECT_NEAR(cart.transform().position().x, 1.f, 1e-4f);
    EXPECT_FLOAT_EQ(cart.transform().position().y, 0.f) << "gravity is off by default";
    for (int i = 0; i < 4; ++i)
        world.Step(kStep);  // x = 1.4: the load reaches into the zone at 1.25
    // The log was not emptied since the start, so this also shows that the earlier steps reported
    // nothing and that the enter came once.
    EXPECT_EQ(TakeLog(), (std::vector{Enter("zone", "load"), Enter("load", "zone")}));

    body.SetUseGravity(true);
    // Starting from rest, any downward speed below comes from gravity alone.
    body.SetVelocity({0, 0, 0});
    world.Step(kStep);
    EXPECT_LT(body.velocity().y, 0.f);
    // The cart has already sunk in the first step with gravity, not only gained speed.
    EXPECT_LT(cart.transform().position().y, 0.f);
}

TEST_F(PhysicsTriggers, CollidersOfOneObjectOrOneBodyNeverPair) {
    // Three overlapping colliders share one body: a solid sphere and a trigger box on the worker,
    // and a trigger sphere on its child.
    GameObject& worker = Sphere("worker", {0, 0, 0}, 0.5f, false, true);
    worker.AddComponent<BoxCollider>().SetTrigger(true);
    GameObject& reach = world.CreateObject("reach", &worker.transform());
    reach.AddComponent<SphereCollider>().SetTrigger(true);
    reach.AddComponent<TriggerRecorder>(log);
    world.Step(kStep);
    EXPECT_TRUE(TakeLog().empty());

    // Once the body goes, the child stands alone and meets both colliders of its old carrier.
    world.DestroyImmediate(*worker.GetComponent<Rigidbody>());
    world.Step(kStep);
    // The child now pairs with the sphere and with the box, two reports each. The sphere and the
    // box still share an object and do not pair.
    EXPECT_EQ(TakeLog().size(), 4u);
}

}  // namespace
}  // namespace hexisle
