// HexPlayerTriggerEnter: on a hex's purchase trigger; tells its listeners when a collider of the
// worker (tag "Player") enters or leaves the volume.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/ref.hpp"
#include "platform/services/signal.hpp"
#include "units/ability.hpp"
#include "world/hex.hpp"

namespace hexisle {

class Collider;

// Contract: a collider is announced once on entering and once on leaving, also when the volume
// is switched off (the physics drops its pairs then without exits). Colliders of the worker
// that go inactive or are destroyed inside stop counting at once, without an exit; one that
// comes back while still remembered is not announced again.
class HexPlayerTriggerEnter : public Ability<Hex> {
  public:
    static constexpr std::string_view kPlayerTag = "Player";

    Signal<Collider&> ColliderEnter;
    Signal<Collider&> ColliderExit;

    // Colliders of the worker inside the volume now.
    [[nodiscard]] int PlayerCollidersInside() const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  protected:
    void OnDeactivated() override;

  private:
    void ForgetLost();

    std::vector<Ref<Collider>> _inside;
};

}  // namespace hexisle
