// PurchaseHexAbility: buys a hex that is for sale once the worker has stood on it for the hex's
// purchase time, paying the whole price at once.
#pragma once

#include "platform/audio/audio_clip.hpp"
#include "platform/routines/routine.hpp"
#include "platform/services/signal.hpp"
#include "units/ability.hpp"
#include "world/hex.hpp"

namespace hexisle {

class Collider;
class HexPlayerTriggerEnter;

// Contract:
// - The purchase starts when the first of the worker's colliders enters while the hex is not
//   bought yet, and stops when the last one leaves; one purchase at a time.
// - After timePurchase seconds it pays only if the worker is still inside, the hex is still
//   not bought and the balance covers the price; otherwise it ends without effect (the worker
//   leaves and enters again to retry).
class PurchaseHexAbility : public Ability<Hex> {
  public:
    static constexpr float kHapticSeconds = 0.2f;
    static constexpr float kPurchaseVolume = 0.6f;

    AudioClip _audio_down;  // designer-set

    void ColliderEnter(Collider& other);
    void ColliderExit(Collider& other);
    Routine PurchaseTime(float time);

    [[nodiscard]] bool isRoutine() const noexcept { return _isRoutine; }

  protected:
    void Initialize() override;
    void Dispose() override;

  private:
    void Pay();

    RoutineHandle _routine;
    bool _isRoutine = false;
    Ref<HexPlayerTriggerEnter> _trigger;
    ScopedConnection _enterConnection;
    ScopedConnection _exitConnection;
};

}  // namespace hexisle
