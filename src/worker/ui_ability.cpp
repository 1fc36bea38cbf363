// UiAbility: the store panel's one-time set-up at the worker's creation.
#include "worker/ui_ability.hpp"

#include "interface/store/build_ui.hpp"
#include "platform/scene/game_object.hpp"

namespace hexisle {

void UiAbility::Construct() {
    GameObject* panel = BuildStoreUi.get();
    if (BuildUi* store = panel ? panel->GetComponent<BuildUi>() : nullptr)
        store->Init();
}

}  // namespace hexisle
