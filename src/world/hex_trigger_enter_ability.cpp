// HexTriggerEnterAbility: the neighbour rules, run for each hex collider that enters.
#include "world/hex_trigger_enter_ability.hpp"

#include "platform/core/log.hpp"
#include "platform/physics/collider.hpp"
#include "world/check_state_ability.hpp"
#include "world/hex_manager.hpp"
#include "world/mesh_collider_ability.hpp"

namespace hexisle {

void HexTriggerEnterAbility::OnTriggerEnter(Collider& other) {
    const MeshColliderAbility* marker = other.gameObject().GetComponent<MeshColliderAbility>();
    if (!marker)
        return;
    Hex* neighbour = marker->unit();
    Hex* self = unit();
    if (!neighbour || !self)
        return;
    if (!_machine)
        _machine = self->GetAbility<CheckStateAbility>();
    CheckStateAbility* machine = _machine.get();
    if (!machine)
        return;
    machine->AddReportedHex(*neighbour);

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
