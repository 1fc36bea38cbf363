// CoinUi: a coin icon that flies across the screen to a target and goes back to its pool.
#pragma once

#include "platform/scene/component.hpp"

namespace hexisle {

class Transform;

class CoinUi : public Behaviour {
  public:
    static constexpr float kMinFlightSeconds = 0.7f;
    static constexpr float kMaxFlightSeconds = 1.5f;

    // To where `target` stands now, over a duration drawn for this coin alone; then back to the
    // template instance pool.
    void Move(const Transform& target);
};

}  // namespace hexisle
