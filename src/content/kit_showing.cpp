// KitShowing: one look per frame until the region opens.
#include "content/kit_showing.hpp"

#include "platform/scene/game_object.hpp"
#include "world/states.hpp"

namespace hexisle {

void KitShowing::Update() {
    GameObject* lying = kit.get();
    const States* lyingRegion = region.get();
    if (lying && lyingRegion && !lyingRegion->opened)
        return;
    if (lying)
        lying->SetActive(true);
    SetEnabled(false);
}

}  // namespace hexisle
