// Reads the steering keys from the event system each frame and feeds the joystick.
#include "worker/keyboard_steering.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/event_system.hpp"
#include "worker/joystick.hpp"

namespace hexisle {

// Turns the held keys into a direction and feeds it to the Joystick on the same object.
// `steering_` records whether the last fed direction was a held one, so that a release reaches the
// stick once, from Update or from OnDisable.
glm::vec2 KeyboardSteering::HeldDirection() const {
    const EventSystem* events = world().FindSystem<EventSystem>();
    if (!events)
        return glm::vec2(0.f);
    auto held = [events](Key a, Key b) { return events->IsKeyHeld(a) || events->IsKeyHeld(b); };
    glm::vec2 direction{0.f};
    direction.x = (held(Key::D, Key::Right) ? 1.f : 0.f) - (held(Key::A, Key::Left) ? 1.f : 0.f);
    direction.y = (held(Key::W, Key::Up) ? 1.f : 0.f) - (held(Key::S, Key::Down) ? 1.f : 0.f);
    const float length = glm::length(direction);
    // W and D give (1, 1), scaled to about (0.71, 0.71); a zero direction must not be divided.
    return length > 0.f ? direction / length : direction;
}

void KeyboardSteering::Update() {
    Joystick* joystick = GetComponent<Joystick>();
    if (!joystick)
        return;
    const glm::vec2 direction = HeldDirection();
    const bool held = direction != glm::vec2(0.f);
    // When the keys go up, `steering_` is still true for this one frame and the zero direction
    // goes through.
    if (held || steering_)
        joystick->Feed(direction);
    steering_ = held;
}

void KeyboardSteering::OnDisable() {
    if (steering_)
        if (Joystick* joystick = GetComponent<Joystick>())
            joystick->Feed(glm::vec2(0.f));
    steering_ = false;
}

}  // namespace hexisle
