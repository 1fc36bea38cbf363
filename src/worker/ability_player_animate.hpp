// AbilityPlayerAnimate: the worker's walking and standing animation, switched only on a change.
#pragma once

#include <string>

#include "platform/scene/ref.hpp"
#include "units/ability.hpp"
#include "world/character.hpp"

namespace hexisle {

class Animator;

class AbilityPlayerAnimate : public Ability<Character> {
  public:
    // Designer-set.
    Ref<Animator> animator;
    std::string Move = "Move";
    std::string Idle = "Idle";

    // A request for the state played last is ignored, so a held stick does not restart it.
    void ChangeAnimState(const std::string& newState);

    [[nodiscard]] const std::string& currentState() const noexcept { return _currState; }

  private:
    std::string _currState;
};

}  // namespace hexisle
