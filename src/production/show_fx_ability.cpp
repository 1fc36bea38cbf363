// ShowFxAbility: the boost effect, shown on built buildings only.
#include "production/show_fx_ability.hpp"

#include "interface/pop_up_manager.hpp"
#include "platform/scene/game_object.hpp"
#include "world/hex.hpp"

namespace hexisle {

// Connects ShowFx to the boost event, if a PopUpManager exists at this moment; ShowFx then looks
// up the hex state at each report instead of storing it, and ignores reports in other states.
void ShowFxAbility::Initialize() {
    if (PopUpManager* offers = PopUpManager::Instance())
        _boostChanged = offers->OnChangeBoost.Connect([this](bool isActive) { ShowFx(isActive); });
}

void ShowFxAbility::ShowFx(bool isActive) {
    const Hex* hex = GetComponentInParent<Hex>();
    if (!hex || hex->hexState != HexState::Construct)
        return;
    if (GameObject* fx = Fx.get())
        fx->SetActive(isActive);
}

}  // namespace hexisle
