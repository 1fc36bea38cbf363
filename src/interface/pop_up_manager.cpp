// PopUpManager: registration and the refund check.
#include "interface/pop_up_manager.hpp"

#include <algorithm>

#include "interface/pop_up_refund.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "world/hex.hpp"
#include "world/hex_manager.hpp"

namespace hexisle {

Ref<PopUpManager> PopUpManager::instance_;

PopUpManager* PopUpManager::Instance() {
    if (!instance_) {
        if (const World* world = World::Current())
            instance_ = world->FindObjectOfType<PopUpManager>(true);
    }
    return instance_.get();
}

void PopUpManager::Awake() {
    if (PopUpManager* registered = instance_.get(); registered && registered != this) {
        world().Destroy(gameObject());
        return;
    }
    instance_ = this;
}

bool PopUpManager::CheckOpenedContains(const refundOpened& refund) const {
    return std::ranges::find(opened, refund) != opened.end();
}

HexManager* PopUpManager::Registry() const {
    if (HexManager* registry = hexManager.get())
        return registry;
    return HexManager::Instance();
}

void PopUpManager::CheckShowRefund(bool showPopUp) {
    if (!showPopUp)
        isActive = true;
    else if (!isActive)
        return;
    const HexManager* registry = Registry();
    if (!registry)
        return;
    for (const Ref<Hex>& entry : registry->GetOpenBuildHexes()) {
        Hex* hex = entry.get();
        if (!hex)
            continue;
        const refundOpened refund{hex->hexType, hex->buildType};
        if (CheckOpenedContains(refund))
            continue;
        if (hex->buildType != BuildType::Converter && hex->buildType != BuildType::Shop)
            continue;
        opened.push_back(refund);
        if (!showPopUp)
            continue;
        if (PopUpRefund* offer = popUpRefund.get()) {
            offer->SetPopUp(*hex);
            offer->gameObject().SetActive(true);
        }
    }
}

}  // namespace hexisle
