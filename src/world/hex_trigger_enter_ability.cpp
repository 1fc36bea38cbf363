// HexTriggerEnterAbility: the neighbour rules, run for each hex collider that enters.
#include "world/hex_trigger_enter_ability.hpp"

#include <cstddef>

#include "platform/core/log.hpp"
#include "platform/physics/collider.hpp"
#include "world/check_state_ability.hpp"
#include "world/hex_manager.hpp"
#include "world/mesh_collider_ability.hpp"

namespace hexisle {
namespace {

// The trigger touches its own hex's ground and the six around it.
constexpr std::size_t kSightingsReserved = 8;

}  // namespace

Ref<Hex> HexTriggerEnterAbility::NeighbourOf(const Collider& other) {
    const ObjectId collider = other.id();
    for (auto seen = _sightings.begin(); seen != _sightings.end(); ++seen) {
        if (seen->collider != collider)
            continue;
        if (seen->marker)
            return seen->hex;
        // The marker went; whatever the object carries now is looked up afresh.
        _sightings.erase(seen);
        break;
    }
    MeshColliderAbility* marker = other.gameObject().GetComponent<MeshColliderAbility>();
    if (!marker)
        return {};
    Hex* neighbour = marker->unit();
    if (!neighbour)
        return {};
    if (_sightings.empty())
        _sightings.reserve(kSightingsReserved);
    _sightings.push_back({collider, Ref<MeshColliderAbility>(marker), Ref<Hex>(neighbour)});
    return _sightings.back().hex;
}

void HexTriggerEnterAbility::OnTriggerEnter(Collider& other) {
    const Ref<Hex> reported = NeighbourOf(other);
    Hex* neighbour = reported.get();
    Hex* self = unit();
    if (!neighbour || !self)
        return;
    if (!_machine)
        _machine = self->GetAbility<CheckStateAbility>();
    CheckStateAbility* machine = _machine.get();
    if (!machine)
        return;
    // From the handle, so a Hided or ToBuy hex never reads its neighbour's memory.
    machine->AddReportedHex(reported);

    if (self->hexState == HexState::Close) {
        if (neighbour->hexState == HexState::Open)
            machine->ChangeState(HexState::ToBuy);
        return;
    }
    if (!IsBought(self->hexState))
        return;
    const HexManager* registry = HexManager::Instance();
    if (!registry || !registry->isInitialized)
        return;
    Log::Info(kOpensNeighbour);
    if (neighbour->hexState == HexState::Close)
        if (auto* neighbourMachine = neighbour->GetAbility<CheckStateAbility>())
            neighbourMachine->ChangeState(HexState::ToBuy);
}

}  // namespace hexisle
