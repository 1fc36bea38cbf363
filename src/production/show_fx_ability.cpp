// ShowFxAbility: the boost effect, shown on built buildings only.
#include "production/show_fx_ability.hpp"

#include "frame/scene_service.hpp"
#include "platform/scene/game_object.hpp"
#include "production/i_boost_notice.hpp"
#include "world/hex.hpp"

namespace hexisle {

// Switches a building's effect object with the boost event; without an IBoostNotice at
// initialization no connection is made.
void ShowFxAbility::Initialize() {
    if (IBoostNotice* offers = SceneService<IBoostNotice>::Find())
        _boostChanged = offers->BoostChanged().Connect([this](bool isActive) { ShowFx(isActive); });
}

void ShowFxAbility::ShowFx(bool isActive) {
    // The hex is looked up at each report, so the test below sees its present state.
    const Hex* hex = GetComponentInParent<Hex>();
    if (!hex || hex->hexState != HexState::Construct)
        return;
    if (GameObject* fx = Fx.get())
        fx->SetActive(isActive);
}

}  // namespace hexisle
