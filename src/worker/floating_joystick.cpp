// FloatingJoystick: the ring placed under the press, shown while held.
#include "worker/floating_joystick.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace hexisle {

// Wraps the base stick's press and release so that the ring moves under the finger first and is
// hidden on lifting.
void FloatingJoystick::OnEnable() {
    Joystick::OnEnable();
    SetUp();
    ShowRing(false);
    StartJoystic();
}

void FloatingJoystick::StartJoystic() {
    // The press runs OnDrag, which sets the camera that the next press needs to place its ring;
    // the release clears the resulting input.
    OnPointerDown(PointerEvent{});
    OnPointerUp(PointerEvent{});
}

void FloatingJoystick::OnPointerDown(const PointerEvent& event) {
    // Moved before the base press, which measures the input from the ring's position.
    if (RectTransform* ring = background.get())
        ring->SetAnchoredPosition(ScreenPointToAnchoredPosition(event.position));
    ShowRing(true);
    Joystick::OnPointerDown(event);
}

void FloatingJoystick::OnPointerUp(const PointerEvent& event) {
    ShowRing(false);
    Joystick::OnPointerUp(event);
}

void FloatingJoystick::ShowRing(bool shown) const {
    if (RectTransform* ring = background.get())
        ring->gameObject().SetActive(shown);
}

}  // namespace hexisle
