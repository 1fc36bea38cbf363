// PurchaseHexAbility: the timed purchase of a hex and what paying for it sets off.
#include "production/purchase_hex_ability.hpp"

#include "frame/scene_service.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/routines/wait.hpp"
#include "platform/services/haptics.hpp"
#include "production/i_bought_hexes.hpp"
#include "production/i_follow_distance.hpp"
#include "production/i_haptic_pulse.hpp"
#include "production/i_sound_player.hpp"
#include "production/resources_manager.hpp"
#include "world/build.hpp"
#include "world/check_state_ability.hpp"
#include "world/hex_player_trigger_enter.hpp"
#include "world/i_refund_check.hpp"

namespace hexisle {
namespace {

// Sells a hex through a timer: the first entry starts the PurchaseTime routine, the last exit
// stops it, and a timer that runs out checks everything again before Pay charges the price and
// opens the hex. The same three unsold states are tested at the start and at the end, since the
// hex can change during the wait. _routine and _isRoutine link the entry and exit handlers.
bool IsForSale(HexState state) {
    return state == HexState::Hided || state == HexState::Close || state == HexState::ToBuy;
}

// A building raised at Open waits hidden in its holder until the opening jump ends, and a hidden
// source cannot play: its clip then goes through the sound manager, so the sound is heard.
void PlayOpeningSound(const Build& building) {
    AudioSource* sound = building.sound_open.get();
    if (!sound)
        return;
    if (sound->isActiveAndEnabled()) {
        sound->Play();
    } else if (ISoundPlayer* sounds = SceneService<ISoundPlayer>::Find()) {
        sounds->PlaySound(sound->clip(), sound->volume());
    }
}

}  // namespace

void PurchaseHexAbility::Initialize() {
    _trigger = GetAbility<HexPlayerTriggerEnter>();
    if (HexPlayerTriggerEnter* trigger = _trigger.get()) {
        _enterConnection =
            trigger->ColliderEnter.Connect([this](Collider& c) { ColliderEnter(c); });
        _exitConnection = trigger->ColliderExit.Connect([this](Collider& c) { ColliderExit(c); });
    }
}

void PurchaseHexAbility::Dispose() {
    _enterConnection.Reset();
    _exitConnection.Reset();
}

// A second collider of the worker finds the routine running and does not restart the wait. Once
// the routine has ended, a new entry may start another.
void PurchaseHexAbility::ColliderEnter(Collider& /*other*/) {
    if (!IsForSale(unit()->hexState) || IsRoutineRunning(_routine))
        return;
    _routine = StartRoutine(PurchaseTime(unit()->timePurchase));
    // Stays true after the routine ends by itself, until the last collider leaves.
    _isRoutine = !_routine.IsNone();
}

void PurchaseHexAbility::ColliderExit(Collider& /*other*/) {
    if (!_isRoutine)
        return;
    // With two colliders inside, the first exit leaves a count of 1 and the timer runs on; the
    // second leaves 0 and stops it. This relies on the trigger lowering its count before it raises
    // ColliderExit.
    if (const HexPlayerTriggerEnter* trigger = _trigger.get();
        trigger && trigger->PlayerCollidersInside() > 0)
        return;
    _isRoutine = false;
    StopRoutine(_routine);
    _routine = {};
}

Routine PurchaseHexAbility::PurchaseTime(float time) {
    co_await Wait::Seconds(time);
    const HexPlayerTriggerEnter* trigger = _trigger.get();
    if (!trigger || trigger->PlayerCollidersInside() == 0 || !IsForSale(unit()->hexState))
        co_return;
    ResourcesManager* coins = ResourcesManager::Instance();
    // A balance equal to the price is enough: 50 coins buy a hex costing 50, while 49 end the
    // routine without a charge.
    if (!coins || coins->SoftResource() < unit()->costPurchase)
        co_return;
    Pay();
}

// Tests neither the balance nor the manager's presence, so it may run only after the checks in
// PurchaseTime.
void PurchaseHexAbility::Pay() {
    Hex& hex = *unit();
    ResourcesManager& coins = *ResourcesManager::Instance();
    if (IHapticPulse* haptics = SceneService<IHapticPulse>::Find())
        haptics->Vibrate(kHapticSeconds, HapticKind::MediumImpact);
    coins.SetSoftResource(coins.SoftResource() - hex.costPurchase);
    if (CheckStateAbility* machine = GetAbility<CheckStateAbility>())
        machine->ChangeState(HexState::Open);
    // The count must rise before ChangeDistance, which works out the camera distance from it.
    if (const IBoughtHexes* player = SceneService<IBoughtHexes>::Find())
        player->SetOpenHexes(player->OpenHexes() + 1);
    if (IFollowDistance* camera = SceneService<IFollowDistance>::Find())
        camera->ChangeDistance();
    if (ISoundPlayer* sounds = SceneService<ISoundPlayer>::Find())
        sounds->PlaySound(_audio_down, kPurchaseVolume);
    // The state is read again after ChangeState, so the building's sound plays only if the hex
    // really became bought.
    if (IsBought(hex.hexState) && hex.buildType != BuildType::none)
        if (const Build* building = hex.build.get())
            PlayOpeningSound(*building);
    if (IRefundCheck* offers = SceneService<IRefundCheck>::Find())
        offers->CheckShowRefund(true);
}

}  // namespace hexisle
