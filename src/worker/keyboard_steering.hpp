// KeyboardSteering: WASD and the arrow keys push the joystick it sits on, the same way a drag
// does, for players at a desktop.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/component.hpp"

namespace hexisle {

class Joystick;

// Goes on the joystick's object. Feeds the joystick only while a steering key is held, plus
// one release when the last one goes up, so a drag with the pointer is never cut by idle keys.
class KeyboardSteering : public Behaviour {
  public:
    // Before the walk reads the stick in the same frame.
    static constexpr int kExecutionOrder = -100;

    // The held keys as a direction: right and up positive, diagonals of length 1, opposite keys
    // cancelling.
    [[nodiscard]] glm::vec2 HeldDirection() const;

    void Update() override;
    void OnDisable() override;

  private:
    bool steering_ = false;
};

}  // namespace hexisle
