// HexTriggerEnterAbility: the neighbour rules, run for each hex collider that enters.
#include "world/hex_trigger_enter_ability.hpp"

#include "platform/core/log.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/world.hpp"
#include "world/check_state_ability.hpp"
#include "world/hex_collider_marks.hpp"
#include "world/hex_manager.hpp"
#include "world/mesh_collider_ability.hpp"

namespace hexisle {
namespace {

// The marks answer from one small table, without a visit to the hex; colliders they do not know
// are searched the long way.
Ref<Hex> MarkedHex(const HexColliderMarks* marks, const Collider& collider) {
    if (marks)
        if (const Ref<Hex>* marked = marks->Find(collider))
            return *marked;
    const MeshColliderAbility* marker = collider.gameObject().GetComponent<MeshColliderAbility>();
    return marker ? Ref<Hex>(marker->unit()) : Ref<Hex>();
}

}  // namespace

void HexTriggerEnterAbility::Initialize() {
    // While the hex's own lines are at hand.
    _machine = unit()->GetAbility<CheckStateAbility>();
}

void HexTriggerEnterAbility::OnTriggerEnter(Collider& other) {
    Hex* self = unit();
    if (!self)
        return;
    const Ref<Hex> reported = MarkedHex(world().FindSystem<HexColliderMarks>(), other);
    // Marked hexes are alive: the table takes a destroyed hex's marks out.
    Hex* neighbour = reported.Unchecked();
    if (!neighbour)
        return;
    // Most contacts end here (a Hided hex, a Close one beside anything but Open): they read the
    // hex's own line and the marks, never the machine or the neighbour.
    self->_reportedHexes.push_back(reported);

    if (self->hexState == HexState::Close) {
        if (neighbour->hexState == HexState::Open)
            if (CheckStateAbility* machine = Machine())
                machine->ChangeState(HexState::ToBuy);
        return;
    }
    if (!IsBought(self->hexState) || !Machine())
        return;
    const HexManager* registry = HexManager::Instance();
    if (!registry || !registry->isInitialized)
        return;
    Log::Info(kOpensNeighbour);
    if (neighbour->hexState == HexState::Close)
        if (auto* neighbourMachine = neighbour->GetAbility<CheckStateAbility>())
            neighbourMachine->ChangeState(HexState::ToBuy);
}

CheckStateAbility* HexTriggerEnterAbility::Machine() {
    if (!_machine)
        if (Hex* self = unit())
            _machine = self->GetAbility<CheckStateAbility>();
    return _machine.get();
}

}  // namespace hexisle
