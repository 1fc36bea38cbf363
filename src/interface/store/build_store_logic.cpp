// BuildStoreLogic: entry and exit of the worker at the store.
#include "interface/store/build_store_logic.hpp"

#include "interface/store/build_ui.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/game_object.hpp"
#include "worker/inventory_ability.hpp"
#include "worker/phys_move_ability.hpp"
#include "worker/ui_ability.hpp"
#include "world/character.hpp"

namespace hexisle {

// Turns trigger events into showing or hiding the panel that belongs to the worker. Both handlers
// filter the collider through SteeredWorker and keep the result in _character, which StorePanel
// reads, so that assignment has to come before the panel lookup. Entry goes on to CheckItems,
// while exit only hides.
Character* BuildStoreLogic::SteeredWorker(const Collider& other) {
    Character* worker = other.GetComponent<Character>();
    return worker && worker->GetAbility<PhysMoveAbility>() ? worker : nullptr;
}

GameObject* BuildStoreLogic::StorePanel() const {
    Character* worker = _character.get();
    const UiAbility* ui = worker ? worker->GetAbility<UiAbility>() : nullptr;
    GameObject* panel = ui ? ui->BuildStoreUi.get() : nullptr;
    if (!panel)
        Log::Warning(kNoStorePanel, this);
    return panel;
}

void BuildStoreLogic::OnTriggerEnter(Collider& other) {
    Character* worker = SteeredWorker(other);
    if (!worker)
        return;
    _character = worker;
    CheckItems();
}

void BuildStoreLogic::OnTriggerExit(Collider& other) {
    Character* worker = SteeredWorker(other);
    if (!worker)
        return;
    // The lookup below must find the leaver's own panel: if A enters, then B, and A leaves, the
    // panel to hide is A's, though _character held B until now.
    _character = worker;
    if (GameObject* panel = StorePanel())
        panel->SetActive(false);
}

void BuildStoreLogic::CheckItems() {
    GameObject* panel = StorePanel();
    if (!panel)
        return;
    // _character needs no null check here, since StorePanel returns a panel only when it got one
    // through a live _character.
    const InventoryAbility* kits = _character->GetAbility<InventoryAbility>();
    // A worker made without a kit inventory never carries a kit.
    panel->SetActive(!kits || kits->Items().empty());
    if (BuildUi* store = panel->GetComponent<BuildUi>()) {
        store->_character = _character;
        store->Enable();
    }
}

}  // namespace hexisle
