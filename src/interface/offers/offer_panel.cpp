// The game clock while an offer panel is open.
#include "interface/offers/offer_panel.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

void StopClockForOffer(Component& offer) {
    offer.world().clock().SetTimeScale(0.f);
}

void CloseOffer(Component& offer) {
    GameObject& panel = offer.gameObject();
    if (!panel.activeSelf())
        return;
    offer.world().clock().SetTimeScale(1.f);
    panel.SetActive(false);
}

}  // namespace hexisle
