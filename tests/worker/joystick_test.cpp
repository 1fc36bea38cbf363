// The floating joystick: the ring under the press, the input in ring radii with its dead zone and
// its cut at length 1, the knob, axis options and snapping, and the start step's checks.
#include <cmath>

#include <gtest/gtest.h>

#include "fixture/worker_rig.hpp"
#include "platform/core/log.hpp"

namespace hexisle {
namespace {

// Sends pointer events through a UI rig and checks how a floating joystick turns a press and a
// drag into a direction. The press places the ring, and a drag is measured from there in ring
// radii, cut to length 1 and zeroed inside the dead zone. Axis options and snapping then shape the
// direction. The pointer helpers run a frame after each event, so results can be read straight
// away. The last test builds a joystick by itself to check its start step.
constexpr glm::vec2 kPress{400.f, 300.f};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

struct FloatingJoystickTest : ::testing::Test {
    fixture::WorkerRig rig;

    void Press(glm::vec2 at) {
        // The three helpers all use pointer 0, so a press, its drags and its release belong to the
        // same finger.
        rig.events().PushPointerDown(0, at);
        rig.Frames(1);
    }
    void DragTo(glm::vec2 at) {
        rig.events().PushPointerMove(0, at);
        rig.Frames(1);
    }
    void Release(glm::vec2 at) {
        rig.events().PushPointerUp(0, at);
        rig.Frames(1);
    }
};

TEST_F(FloatingJoystickTest, TheRingAppearsUnderThePressAndHidesOnRelease) {
    EXPECT_FALSE(rig.ring->gameObject().activeSelf()) << "hidden at rest";
    Press(kPress);
    ASSERT_TRUE(rig.ring->gameObject().activeSelf());
    ExpectNear(glm::vec2(rig.ring->position()), kPress, "ring centre under the finger");
    ExpectNear(rig.joystick->Input(), glm::vec2(0.f), "a press alone gives no direction");

    DragTo(kPress + glm::vec2(50.f, 0.f));
    // 50 pixels over a radius of 100 give 0.5.
    ExpectNear(rig.joystick->Direction(), {0.5f, 0.f}, "half a radius to the right");
    ExpectNear(glm::vec2(rig.ring->position()), kPress, "the ring stays where it was put");

    Release(kPress + glm::vec2(50.f, 0.f));
    EXPECT_FALSE(rig.ring->gameObject().activeSelf());
    ExpectNear(rig.joystick->Input(), glm::vec2(0.f), "released");
    ExpectNear(rig.knob->anchoredPosition(), glm::vec2(0.f), "knob back in the centre");
}

struct DragCase {
    const char* name;
    float deadZone;
    float handleRange;
    glm::vec2 offset;  // from the press, in pixels; the ring's radius is 100
    glm::vec2 input;
    glm::vec2 knob;
};

TEST_F(FloatingJoystickTest, DragsGiveInputInRingRadiiCutAtOneAndZeroInsideTheDeadZone) {
    // The offset is divided by the radius of 100, so (300, 400) becomes (3, 4), which has length 5
    // and is cut to (0.6, 0.8). The knob sits at input * handle range * radius: -0.8 * 0.5 * 100 =
    // -40, while the input stays -0.8. With a dead zone of 0.2, 15 pixels give 0.15 and count as
    // zero. 21 pixels give 0.21, which is kept whole and not measured from the zone's edge.
    const DragCase cases[] = {
        {"inside the ring", 0.f, 1.f, {30.f, -40.f}, {0.3f, -0.4f}, {30.f, -40.f}},
        {"beyond the ring", 0.f, 1.f, {300.f, 400.f}, {0.6f, 0.8f}, {60.f, 80.f}},
        {"inside the dead zone", 0.2f, 1.f, {15.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}},
        {"just past the dead zone", 0.2f, 1.f, {0.f, -21.f}, {0.f, -0.21f}, {0.f, -21.f}},
        {"knob on a shorter leash", 0.f, 0.5f, {-80.f, 0.f}, {-0.8f, 0.f}, {-40.f, 0.f}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        rig.joystick->SetDeadZone(c.deadZone);
        rig.joystick->SetHandleRange(c.handleRange);
        Press(kPress);
        DragTo(kPress + c.offset);
        ExpectNear(rig.joystick->Input(), c.input, "input");
        ExpectNear(rig.knob->anchoredPosition(), c.knob, "knob");
        // Ends the drag, so the next case starts with a press of its own.
        Release(kPress + c.offset);
    }
}

TEST_F(FloatingJoystickTest, AScaledCanvasMeasuresTheDragInScaledRadii) {
    rig.canvas->SetScaleFactor(2.f);
    rig.canvas->SyncToScreen();
    Press(kPress);
    // 100 / (100 * 2) = 0.5. Without the canvas scale the same drag would reach a full 1.
    DragTo(kPress + glm::vec2(0.f, 100.f));
    ExpectNear(rig.joystick->Input(), {0.f, 0.5f}, "a 100-unit ring spans 200 pixels");
}

struct ShapeCase {
    const char* name;
    AxisOptions axis;
    bool snapX;
    bool snapY;
    glm::vec2 fed;
    glm::vec2 direction;
};

TEST_F(FloatingJoystickTest, AxisOptionsAndSnapsShapeTheDirection) {
    const float tenDegrees = glm::radians(10.f);
    // About (0.14, 0.79). The length of 0.8 is below 1, so a direction of exactly 1 can only come
    // from snapping.
    const glm::vec2 nearlyUp{std::sin(tenDegrees) * 0.8f, std::cos(tenDegrees) * 0.8f};
    const glm::vec2 nearlyRight{std::cos(tenDegrees) * 0.8f, std::sin(tenDegrees) * 0.8f};
    // Close to an axis the smaller part is dropped. The larger part keeps its size unless its own
    // snap is on: 0.79 stays with snapX alone and becomes 1 with both. A snapped value takes only
    // the sign, so -0.3 gives -1, and zero stays 0 instead of turning into 1.
    const ShapeCase cases[] = {
        {"10 degrees off up loses its sideways part",
         AxisOptions::Both,
         true,
         false,
         nearlyUp,
         {0.f, nearlyUp.y}},
        {"10 degrees off up snaps up", AxisOptions::Both, true, true, nearlyUp, {0.f, 1.f}},
        {"10 degrees off right loses its upward part",
         AxisOptions::Both,
         true,
         true,
         nearlyRight,
         {1.f, 0.f}},
        {"a diagonal snaps on both axes",
         AxisOptions::Both,
         true,
         true,
         {-0.5f, -0.5f},
         {-1.f, -1.f}},
        {"horizontal only drops y",
         AxisOptions::Horizontal,
         false,
         false,
         {0.4f, 0.7f},
         {0.4f, 0.f}},
        {"horizontal only snaps to a sign",
         AxisOptions::Horizontal,
         true,
         false,
         {-0.3f, 0.7f},
         {-1.f, 0.f}},
        {"vertical only snaps to a sign",
         AxisOptions::Vertical,
         false,
         true,
         {0.9f, -0.3f},
         {0.f, -1.f}},
        {"zero stays zero when snapped", AxisOptions::Both, true, true, {0.f, 0.f}, {0.f, 0.f}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        rig.joystick->axisOptions = c.axis;
        rig.joystick->SetSnapX(c.snapX);
        rig.joystick->SetSnapY(c.snapY);
        // Hands over the input without pointer events or a frame, so the case tests the shaping
        // alone.
        rig.joystick->Feed(c.fed);
        ExpectNear(rig.joystick->Direction(), c.direction, "direction");
    }
}

TEST(JoystickStart, RangesTurnAbsoluteAndAJoystickOutsideACanvasIsReported) {
    World world;
    world.MakeCurrent();
    // Opened before the joystick exists, so an error from its start step is captured.
    LogCapture log;
    Joystick* stick = nullptr;
    {
        // The negative values are written while the batch is open, so they are in place before the
        // start step. The inner block closes the batch before the world is stepped.
        World::CreationBatch batch(world);
        stick = &world.CreateObject<RectTransform>("Stray Joystick").AddComponent<Joystick>();
        stick->handleRange = -2.f;
        stick->deadZone = -0.3f;
    }
    world.Step(0.02f);
    // The start step drops the sign: -2 becomes 2 and -0.3 becomes 0.3.
    EXPECT_FLOAT_EQ(stick->HandleRange(), 2.f);
    EXPECT_FLOAT_EQ(stick->DeadZone(), 0.3f);
    EXPECT_TRUE(log.Contains(Joystick::kNotInCanvas));
    // The missing canvas must be the only error, so the negative ranges are corrected without one.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace hexisle
