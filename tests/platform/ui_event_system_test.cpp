// Pointer routing and delivery: the top-most receiver under the pointer, buttons before drag
// areas, pictures that hide what lies below, clicks refused by interactable and activity,
// drags that stay with the pressed receiver, canvas order, and key state per frame.
#include <gtest/gtest.h>

#include "platform/camera/camera.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {
namespace {

// Length of one world step. Pushed input is delivered during a step, so the tests push first, then
// step, then check.
constexpr float kFrame = 1.f / 60.f;

// One logged event. The defaulted comparison is exact and covers all three fields, so a whole log
// can be checked against an expected list, order included.
struct Received {
    std::string kind;
    glm::vec2 position;
    glm::vec2 delta;
    friend bool operator==(const Received&, const Received&) = default;
};

// A drag area such as the floating joystick: down, drag and up, but no clicks.
class DragArea : public Behaviour,
                 public PointerDownHandler,
                 public DragHandler,
                 public PointerUpHandler {
  public:
    // The log is borrowed from the fixture, so its entries can still be read after the component
    // has been destroyed.
    explicit DragArea(std::vector<Received>& log) : log_(log) {}
    void OnPointerDown(const PointerEvent& e) override { log_.push_back({"down", e.position, {}}); }
    void OnDrag(const PointerEvent& e) override { log_.push_back({"drag", e.position, e.delta}); }
    void OnPointerUp(const PointerEvent& e) override { log_.push_back({"up", e.position, {}}); }

  private:
    std::vector<Received>& log_;
};

class UiEvents : public ::testing::Test {
  protected:
    // The default canvas has sorting order 0 and is the parent of every rectangle made without
    // naming another canvas.
    UiEvents() { canvas = &MakeCanvas("Canvas", 0); }

    Canvas& MakeCanvas(const std::string& name, int sortingOrder) {
        GameObject& root = world.CreateObject<RectTransform>(name);
        Canvas& made = root.AddComponent<Canvas>();
        made.SetSortingOrder(sortingOrder);
        return made;
    }
    // A rectangle in pixels of the overlay: lower-left corner and size.
    GameObject& MakeRect(const std::string& name, glm::vec2 lowerLeft, glm::vec2 size,
                         Canvas* on = nullptr) {
        // The cast below holds because the object is created with a RectTransform.
        GameObject& object =
            world.CreateObject<RectTransform>(name, &(on ? on : canvas)->transform());
        auto& rect = static_cast<RectTransform&>(object.transform());
        // With anchors and pivot all at the canvas's lower-left corner, the anchored position is
        // the rectangle's own lower-left corner: {50, 50} with size {100, 100} covers 50 to 150 on
        // both axes.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(lowerLeft);
        return object;
    }
    // Covers the whole 1280 by 720 screen, so a press anywhere reaches it unless another receiver
    // or a picture takes it first.
    DragArea& MakeDragArea() {
        return MakeRect("joystick", {0, 0}, {1280, 720}).AddComponent<DragArea>(dragLog);
    }
    // Covers 50 to 150 on both axes, so {100, 100} is its middle and {600, 300} lies well outside.
    // Every button made here adds to the same `clicks` counter.
    Button& MakeButton(const std::string& name = "button") {
        Button& button = MakeRect(name, {50, 50}, {100, 100}).AddComponent<Button>();
        button.AddListener([this] { ++clicks; });
        return button;
    }
    // Down and up are queued together and delivered in a single step, so a press and its release
    // within one frame must still count as a click.
    void Tap(glm::vec2 at) {
        events().PushPointerDown(0, at);
        events().PushPointerUp(0, at);
        world.Step(kFrame);
    }
    EventSystem& events() { return world.System<EventSystem>(); }

    World world;
    Canvas* canvas = nullptr;
    std::vector<Received> dragLog;
    int clicks = 0;
};

TEST_F(UiEvents, ButtonTakesItsClicksAndTheDragAreaGetsTheRest) {
    DragArea& joystick = MakeDragArea();
    MakeButton();

    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(dragLog.empty());

    // Another pointer id than the one Tap uses, pressed outside the button, so the drag area
    // becomes the receiver for this whole press.
    events().PushPointerDown(3, {600, 300});
    events().PushPointerMove(3, {650, 300});
    world.Step(kFrame);
    EXPECT_EQ(events().PressedReceiver(3), &joystick.gameObject());
    events().PushPointerMove(3, {100, 100});  // over the button now: the drag stays
    events().PushPointerUp(3, {100, 100});
    world.Step(kFrame);
    // Each delta is measured from the pointer's previous position: 650 - 600 gives 50, then 100 -
    // 650 and 100 - 300 give {-550, -200}. The up at an unchanged position adds no further drag.
    const std::vector<Received> expected = {{"down", {600, 300}, {}},
                                            {"drag", {650, 300}, {50, 0}},
                                            {"drag", {100, 100}, {-550, -200}},
                                            {"up", {100, 100}, {}}};
    EXPECT_EQ(dragLog, expected);
    EXPECT_EQ(clicks, 1) << "a press that began elsewhere never clicks the button";
    EXPECT_FALSE(events().IsPointerPressed(3));
}

TEST_F(UiEvents, ButtonsComeFirstEvenUnderADragAreaButPicturesHideWhatIsBelow) {
    MakeButton();
    MakeDragArea();  // later in the hierarchy: drawn over the button
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(dragLog.empty());

    GameObject& modal = MakeRect("modal", {0, 0}, {1280, 720});
    modal.AddComponent<Image>();
    Tap({100, 100});
    // Only the drag area lay under this point before, so the picture must hide drag areas as well
    // as buttons.
    Tap({600, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(dragLog.empty()) << "a plain picture on top catches the pointer for nobody";

    // The picture stays in place over everything; only the group's setting opens the way to the
    // button below.
    modal.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Tap({100, 100});
    EXPECT_EQ(clicks, 2);

    // Labels let the pointer through unless asked to catch it.
    MakeRect("caption", {0, 0}, {1280, 720}).AddComponent<Text>("Hello");
    Tap({100, 100});
    EXPECT_EQ(clicks, 3);
}

TEST_F(UiEvents, ClicksAreRefusedUnlessTheButtonIsInteractableActiveAndEnabled) {
    struct Case {
        const char* name;
        std::function<void(Button&)> change;
        // A button that is merely not interactable still catches the press and swallows it, while
        // a disabled or inactive one lets it through to the drag area underneath.
        bool dragAreaGetsThePress;  // the button stops being a receiver at all
    };
    const Case cases[] = {
        {"not interactable", [](Button& b) { b.SetInteractable(false); }, false},
        {"group not interactable",
         [](Button& b) { b.gameObject().AddComponent<CanvasGroup>().SetInteractable(false); },
         false},
        {"component disabled", [](Button& b) { b.SetEnabled(false); }, true},
        {"object inactive", [](Button& b) { b.gameObject().SetActive(false); }, true},
    };
    // Made once, before the buttons, and left in place for all cases; its log shows where a
    // refused press went.
    MakeDragArea();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Button& button = MakeButton(c.name);
        c.change(button);
        clicks = 0;
        dragLog.clear();
        Tap({100, 100});
        EXPECT_EQ(clicks, 0);
        // Click() reports whether the click was accepted, and a refused one must not run the
        // listeners either, as the counter check after it shows.
        EXPECT_FALSE(button.Click());
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(!dragLog.empty(), c.dragAreaGetsThePress);
        // The button has to go before the next case, since one that is not interactable would
        // still swallow presses at the same spot.
        world.DestroyImmediate(button.gameObject());
    }

    Button& button = MakeButton();
    // The press lands on the button but the release at {400, 400} is outside its 50 to 150 square,
    // so no click follows.
    events().PushPointerDown(0, {100, 100});
    events().PushPointerUp(0, {400, 400});  // released off the button
    world.Step(kFrame);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button.Click()) << "a scripted tap follows the same rules";
    EXPECT_EQ(clicks, 1);
}

// The painter shows a held button pushed in: only while a press that began on it lasts, and
// never on one that takes no taps.
TEST_F(UiEvents, AButtonIsPressedFromItsPointerDownToItsPointerUp) {
    Button& button = MakeButton();
    events().PushPointerDown(0, {100, 100});
    world.Step(kFrame);
    EXPECT_TRUE(button.pressed());
    events().PushPointerMove(0, {600, 300});
    world.Step(kFrame);
    EXPECT_TRUE(button.pressed()) << "held while the pointer strays";
    events().PushPointerUp(0, {600, 300});
    world.Step(kFrame);
    EXPECT_FALSE(button.pressed());
    // The press was released at {600, 300}, off the button, so being held did not turn into a
    // click.
    EXPECT_EQ(clicks, 0);

    button.SetInteractable(false);
    events().PushPointerDown(0, {100, 100});
    world.Step(kFrame);
    EXPECT_FALSE(button.pressed());
    // This release is not stepped on its own. It waits in the queue with the next press, and both
    // are delivered in order by the following step, when the button is interactable again.
    events().PushPointerUp(0, {100, 100});
    button.SetInteractable(true);
    events().PushPointerDown(0, {100, 100});
    world.Step(kFrame);
    // No step follows, so the button must let go at once and not wait for the pointer's release.
    button.SetEnabled(false);
    EXPECT_FALSE(button.pressed()) << "a disabled button lets go";
}

TEST_F(UiEvents, TheCanvasWithTheHigherSortingOrderIsOnTop) {
    // Order 5 puts this canvas above the default one, whose order is 0; the full-screen button on
    // it therefore covers the button below.
    Canvas& popup = MakeCanvas("Popup", 5);
    Button& below = MakeButton();
    Button& above = MakeRect("ok", {0, 0}, {1280, 720}, &popup).AddComponent<Button>();
    int aboveClicks = 0;
    above.AddListener([&] { ++aboveClicks; });
    Tap({100, 100});
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(clicks, 0);
    // FindReceiver answers for the present state without any input or step, so hiding the popup
    // below changes its answer at once.
    EXPECT_EQ(events().FindReceiver({100, 100}), &above.gameObject());

    popup.gameObject().SetActive(false);
    EXPECT_EQ(events().FindReceiver({100, 100}), &below.gameObject());
}

TEST_F(UiEvents, ACameraCanvasRoutesThroughItsCameraAndHandsItToTheReceiver) {
    // Remembers the camera carried by the last press and counts the presses; the camera stays null
    // until one arrives.
    class PressProbe : public Behaviour, public PointerDownHandler {
      public:
        void OnPointerDown(const PointerEvent& e) override {
            camera = e.pressEventCamera;
            ++presses;
        }
        const Camera* camera = nullptr;
        int presses = 0;
    };
    // Switches the overlay canvas off, leaving the camera canvas as the only one to route to.
    canvas->gameObject().SetActive(false);
    GameObject& cameraObject = world.CreateObject("camera");
    cameraObject.transform().SetPosition({0, 30, -20});
    cameraObject.transform().SetEulerAngles({55, 10, 0});
    Camera& camera = cameraObject.AddComponent<Camera>();
    Canvas& seen = MakeCanvas("CameraCanvas", 0);
    seen.SetWorldCamera(camera);
    seen.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    // The pad covers 1000 to 1200 across and 500 to 600 up in screen pixels, though the camera is
    // moved and turned. The first tap below hits its middle; the second is 100 pixels left of its
    // edge and must miss.
    auto& probe = MakeRect("pad", {1000, 500}, {200, 100}, &seen).AddComponent<PressProbe>();

    Tap({1100, 550});
    Tap({900, 550});
    EXPECT_EQ(probe.presses, 1);
    EXPECT_EQ(probe.camera, &camera);

    cameraObject.transform().SetEulerAngles({10, -30, 0});  // the canvas follows its camera
    // One pixel inside the pad's upper-right corner, so even a small shift of the canvas against
    // the turned camera would miss it.
    Tap({1199, 599});
    EXPECT_EQ(probe.presses, 2);
}

TEST_F(UiEvents, InputWaitsForTheNextFrameAndSurvivesAReceiverDestroyedMidDrag) {
    DragArea& joystick = MakeDragArea();
    events().PushPointerDown(0, {10, 10});
    EXPECT_TRUE(dragLog.empty()) << "nothing is delivered at push time";
    world.Step(kFrame);
    ASSERT_EQ(dragLog.size(), 1u);

    // The receiver goes away while the pointer is still down. The move and up that follow must
    // reach nobody, yet the up must still clear the pressed state.
    world.DestroyImmediate(joystick.gameObject());
    events().PushPointerMove(0, {20, 20});
    events().PushPointerUp(0, {20, 20});
    world.Step(kFrame);
    EXPECT_EQ(dragLog.size(), 1u);
    EXPECT_FALSE(events().IsPointerPressed(0));

    // A handler that throws is logged with its object, and delivery goes on.
    class Faulty : public Behaviour, public PointerDownHandler {
      public:
        void OnPointerDown(const PointerEvent&) override { throw std::runtime_error("boom"); }
    };
    MakeRect("faulty", {0, 0}, {1280, 720}).AddComponent<Faulty>();
    // The capture must exist before the tap, as the error is logged while the step delivers the
    // press.
    LogCapture log;
    Tap({5, 5});
    // An assertion that stops the test, because the next line reads the first logged line and
    // needs one to be there.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.lines().front().context, "Canvas/faulty");
}

TEST_F(UiEvents, KeysAreHeldBetweenDownAndUpAndReportedForOneFrame) {
    EventSystem& keys = events();
    keys.PushKeyDown(Key::W);
    keys.PushKeyDown(Key::W);  // key repeat
    // Space goes down and up within one frame: it ends up not held, yet both its press and its
    // release are reported, so a quick tap is not lost.
    keys.PushKeyDown(Key::Space);
    keys.PushKeyUp(Key::Space);
    world.Step(kFrame);
    EXPECT_TRUE(keys.IsKeyHeld(Key::W));
    EXPECT_TRUE(keys.WasKeyPressedThisFrame(Key::W));
    EXPECT_FALSE(keys.IsKeyHeld(Key::Space));
    EXPECT_TRUE(keys.WasKeyPressedThisFrame(Key::Space));
    EXPECT_TRUE(keys.WasKeyReleasedThisFrame(Key::Space));

    // A step without new input clears the pressed flag but leaves W held until its release is
    // pushed.
    world.Step(kFrame);
    EXPECT_TRUE(keys.IsKeyHeld(Key::W));
    EXPECT_FALSE(keys.WasKeyPressedThisFrame(Key::W));
    keys.PushKeyUp(Key::W);
    world.Step(kFrame);
    EXPECT_FALSE(keys.IsKeyHeld(Key::W));
    EXPECT_TRUE(keys.WasKeyReleasedThisFrame(Key::W));
}

TEST_F(UiEvents, WithRoutingOffInputIsDroppedAndWhatWasHeldLetGoSilently) {
    MakeDragArea();
    events().PushPointerDown(0, {600, 300});
    events().PushKeyDown(Key::W);
    world.Step(kFrame);
    ASSERT_TRUE(events().IsPointerPressed(0));

    // The pointer and W are both down at this moment. The next step drops the queued move and
    // releases both, and no "up" is logged for the drag area.
    events().SetRouting(false);
    events().PushPointerMove(0, {650, 300});
    world.Step(kFrame);
    EXPECT_FALSE(events().IsPointerPressed(0));
    EXPECT_FALSE(events().IsKeyHeld(Key::W));
    MakeButton();
    Tap({100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dragLog.size(), 1u) << "only the press made before routing went off";

    // The counter ends at 1 and not 2, which shows that the tap made while routing was off was
    // discarded and not kept for later.
    events().SetRouting(true);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace hexisle
