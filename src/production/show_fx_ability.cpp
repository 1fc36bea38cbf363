// ShowFxAbility: the boost effect, shown on built buildings only.
#include "production/show_fx_ability.hpp"

#include "platform/scene/game_object.hpp"
#include "world/hex.hpp"

namespace hexisle {

void ShowFxAbility::ShowFx(bool isActive) {
    const Hex* hex = GetComponentInParent<Hex>();
    if (!hex || hex->hexState != HexState::Construct)
        return;
    if (GameObject* fx = Fx.get())
        fx->SetActive(isActive);
}

}  // namespace hexisle
