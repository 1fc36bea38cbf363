// EventSystem: turns queued pointer and key input into receiver calls at the start of each frame.
#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/ref.hpp"
#include "platform/scene/world_system.hpp"
#include "platform/ui/component_kinds.hpp"
#include "platform/ui/key.hpp"
#include "platform/ui/pointer_event.hpp"

namespace hexisle {

class Camera;
class Canvas;
class GameObject;

// The front-end (or a test) pushes input at any time; it is delivered in push order at the
// next frame's BeginFrame, after the root canvases are placed to the screen. Positions are
// pixels of the screen's resolution (see Screen), origin at the bottom left.
//
// Routing a press: the pointer hits the rectangles of the enabled root canvases, the higher
// sorting order first (among equals the one enabled last), and inside a canvas the later in
// hierarchy order first, as they are drawn. A hit counts when its object has an enabled
// pointer receiver (a component implementing one of the handler interfaces) or a graphic that
// catches the pointer, and no canvas group above lets the pointer through. Each hit stands for
// the nearest receiver at or above it. Buttons come first: the top-most receiver that takes
// clicks wins even when a drag area (a receiver without clicks, such as a joystick) lies over
// it; else the top-most drag area. A hit that stands for no receiver (a plain picture) hides
// everything under it.
//
// After the press, moves go to the pressed receiver's drag handlers and the release to its up
// handlers wherever the pointer is; the release is also a click when it lands on the same
// receiver. Handlers run under the world's hook guard; a receiver that went inactive meanwhile
// gets nothing more.
class EventSystem final : public WorldSystem {
  public:
    explicit EventSystem(World& world) : WorldSystem(world) {}

    void PushPointerDown(int pointerId, glm::vec2 screenPosition);
    void PushPointerMove(int pointerId, glm::vec2 screenPosition);
    void PushPointerUp(int pointerId, glm::vec2 screenPosition);
    void PushKeyDown(Key key);
    void PushKeyUp(Key key);

    // Off: each frame drops the input pushed, and presses and held keys end without calls, so
    // a tool drawn over a held world keeps its input to itself. On by default.
    void SetRouting(bool on) noexcept { routing_ = on; }
    [[nodiscard]] bool routing() const noexcept { return routing_; }

    // Key state as of this frame's events.
    [[nodiscard]] bool IsKeyHeld(Key key) const noexcept { return Test(held_, key); }
    [[nodiscard]] bool WasKeyPressedThisFrame(Key key) const noexcept {
        return Test(pressed_, key);
    }
    [[nodiscard]] bool WasKeyReleasedThisFrame(Key key) const noexcept {
        return Test(released_, key);
    }

    [[nodiscard]] bool IsPointerPressed(int pointerId) const;
    // The receiver a press of this pointer went to, while it is held; nullptr otherwise.
    [[nodiscard]] GameObject* PressedReceiver(int pointerId) const;
    // The object a press at this point would go to now; nullptr when none would.
    [[nodiscard]] GameObject* FindReceiver(glm::vec2 screenPosition) const;

    void BeginFrame() override;
    void OnQuit() override;

  private:
    enum class InputKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    struct Input {
        InputKind kind;
        int pointerId = 0;
        glm::vec2 position{0.f};
        Key key = Key::Count;
    };
    struct Press {
        Ref<GameObject> receiver;
        Ref<Camera> camera;
        glm::vec2 pressPosition{0.f};
        glm::vec2 position{0.f};
    };
    struct Route {
        GameObject* receiver = nullptr;
        Camera* camera = nullptr;
    };

    static constexpr std::size_t Index(Key key) noexcept { return static_cast<std::size_t>(key); }
    static bool Test(const std::bitset<kKeyCount>& keys, Key key) noexcept {
        return Index(key) < kKeyCount && keys[Index(key)];
    }

    [[nodiscard]] std::vector<Canvas*> RootCanvasesTopFirst() const;
    [[nodiscard]] std::optional<Route> RouteAt(glm::vec2 screenPosition) const;
    void PointerDown(int pointerId, glm::vec2 position);
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position, bool mayClick);
    void KeyDown(Key key);
    void KeyUp(Key key);
    [[nodiscard]] PointerEvent MakeEvent(int pointerId, const Press& press,
                                         glm::vec2 previous) const;

    mutable ComponentKinds kinds_;
    std::vector<Input> queue_;
    std::map<int, Press> presses_;
    std::bitset<kKeyCount> held_;
    std::bitset<kKeyCount> pressed_;
    std::bitset<kKeyCount> released_;
    bool routing_ = true;
};

}  // namespace hexisle
