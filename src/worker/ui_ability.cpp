// UiAbility: the store panel's one-time set-up at the worker's creation.
#include "worker/ui_ability.hpp"

#include "platform/scene/game_object.hpp"
#include "worker/i_store_panel.hpp"

namespace hexisle {

void UiAbility::Construct() {
    GameObject* panel = BuildStoreUi.get();
    if (IStorePanel* store = panel ? panel->GetComponent<IStorePanel>() : nullptr)
        store->Init();
}

}  // namespace hexisle
