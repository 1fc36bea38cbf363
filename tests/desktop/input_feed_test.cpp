// SDL input into the event system: window points to screen pixels (y flipped, resolution
// scaled), the left button and fingers as pointers, key repeats and other buttons ignored, and
// a release of everything held when focus goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "desktop/input/input_feed.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace hexisle {
namespace {

// Feeds hand-made SDL events through an InputFeed into a world's event system and checks what
// comes out the other end. Pointer events end at a Recorder stretched over the canvas, which
// writes them to a log; keys are read back from the event system. Feeding alone is not enough: the
// tests step the world before they look at the log or the held keys. The last test checks the
// point conversion by itself.
struct Received {
    std::string kind;
    int pointer;
    glm::vec2 position;
};

class Recorder : public Behaviour,
                 public PointerDownHandler,
                 public DragHandler,
                 public PointerUpHandler {
  public:
    // Keeps a reference to the caller's log, so the log has to exist for as long as pointer events
    // can reach this object.
    explicit Recorder(std::vector<Received>& log) : log_(log) {}
    void OnPointerDown(const PointerEvent& e) override {
        log_.push_back({"down", e.pointerId, e.position});
    }
    void OnDrag(const PointerEvent& e) override {
        log_.push_back({"drag", e.pointerId, e.position});
    }
    void OnPointerUp(const PointerEvent& e) override {
        log_.push_back({"up", e.pointerId, e.position});
    }

  private:
    std::vector<Received>& log_;
};

// SDL_Event is a union, so the type decides whether the point goes into the motion or the button
// member. The button argument has no effect on a motion event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// Builds a canvas with one area anchored to its corners and no size of its own, so the area fills
// the canvas and a press anywhere on it reaches the Recorder.
class FedInput : public ::testing::Test {
  protected:
    FedInput() {
        GameObject& root = world.CreateObject<RectTransform>("Canvas");
        root.AddComponent<Canvas>();
        GameObject& area = world.CreateObject<RectTransform>("Area", &root.transform());
        auto& rect = static_cast<RectTransform&>(area.transform());
        rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
        rect.SetSizeDelta(glm::vec2(0.f));
        area.AddComponent<Recorder>(log);
    }
    void Feed(const SDL_Event& event) { feed.Feed(event, mapping, world.System<EventSystem>()); }

    World world;
    std::vector<Received> log;
    InputFeed feed;
    // A half-size window on the default 1280 × 720 screen.
    ScreenMapping mapping{{1280.f, 720.f}, {640.f, 360.f}};
};

TEST_F(FedInput, MouseDragArrivesInScreenPixels) {
    Feed(Mouse(SDL_MOUSEMOTION, 1, 1));  // not held: nothing
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
    // The right button is pressed while the left is held. It must neither log a second press nor
    // disturb the drag, which leaves three entries.
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60, SDL_BUTTON_RIGHT));
    Feed(Mouse(SDL_MOUSEMOTION, 110, 50));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 120, 40));
    world.Step(1.f / 60.f);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, "down");
    // Window (100, 60) becomes x = 100 × 2 = 200 and y = 720 - 60 × 2 = 600, since window y runs
    // down and screen y runs up.
    EXPECT_EQ(log[0].position, glm::vec2(200.f, 600.f));
    EXPECT_EQ(log[1].kind, "drag");
    EXPECT_EQ(log[1].position, glm::vec2(220.f, 620.f));
    EXPECT_EQ(log[2].kind, "up");
    EXPECT_EQ(log[2].position, glm::vec2(240.f, 640.f));
    EXPECT_EQ(log[0].pointer, InputFeed::kMousePointer);
}

TEST_F(FedInput, FingersArePointersOfTheirOwn) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 2;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    Feed(finger);
    world.Step(1.f / 60.f);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].pointer, InputFeed::kFirstFingerPointer + 2);
    // SDL gives finger positions as fractions of the window: 0.25 × 1280 = 320, and 0.75 down from
    // the top is 0.25 × 720 = 180 up from the bottom.
    EXPECT_EQ(log[0].position, glm::vec2(320.f, 180.f));
}

TEST_F(FedInput, KeysWithoutRepeatsAndAReleaseOfEverythingHeld) {
    EventSystem& events = world.System<EventSystem>();
    Feed(KeyEvent(SDL_KEYDOWN, SDLK_w));
    Feed(KeyEvent(SDL_KEYDOWN, SDLK_LEFT));
    Feed(KeyEvent(SDL_KEYDOWN, SDLK_q));
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
    world.Step(1.f / 60.f);
    EXPECT_TRUE(events.IsKeyHeld(Key::W));
    EXPECT_TRUE(events.IsKeyHeld(Key::Left));
    Feed(KeyEvent(SDL_KEYUP, SDLK_w));
    // A repeat that arrives after the release must not press the key again, so W stays up after
    // the next step.
    Feed(KeyEvent(SDL_KEYDOWN, SDLK_w, 1));
    world.Step(1.f / 60.f);
    EXPECT_FALSE(events.IsKeyHeld(Key::W));

    // Left and the mouse button are still down here. The releases go through the event system, so
    // the step below is needed before the key reads as up and the Recorder logs its "up".
    feed.ReleaseAll(events);
    world.Step(1.f / 60.f);
    EXPECT_FALSE(events.IsKeyHeld(Key::Left));
    EXPECT_FALSE(feed.mouseHeld());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().kind, "up");
}

TEST(ScreenMapping, RoundTripsAndFlips) {
    const ScreenMapping mapping{{1280.f, 720.f}, {1920.f, 1080.f}};
    // The window's top left corner is the screen's top left, where y is the full height of 720.
    EXPECT_EQ(mapping.ToScreen({0.f, 0.f}), glm::vec2(0.f, 720.f));
    EXPECT_EQ(mapping.ToWindow({1280.f, 0.f}), glm::vec2(1920.f, 1080.f));
    const glm::vec2 p{333.f, 111.f};
    EXPECT_NEAR(mapping.ToScreen(mapping.ToWindow(p)).x, p.x, 1e-3f);
    EXPECT_NEAR(mapping.ToScreen(mapping.ToWindow(p)).y, p.y, 1e-3f);
    EXPECT_FLOAT_EQ(mapping.windowPointsPerPixel(), 1.5f);
}

}  // namespace
}  // namespace hexisle
