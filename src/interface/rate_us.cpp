// RateUs: registration, showing and hiding, and the store link.
#include "interface/rate_us.hpp"

#include "frame/scene_service.hpp"
#include "interface/store_page.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/url_opener.hpp"

namespace hexisle {

// Keeps a single rating prompt registered, shows and hides its scene object, and opens the store
// page for packageId.
Ref<RateUs> RateUs::instance_;
SceneSearch RateUs::search_;

RateUs::RateUs() : packageId(PackageIdentifier()) {}

RateUs* RateUs::Instance() {
    return FindRemembered(instance_, search_);
}

void RateUs::Awake() {
    if (RateUs* registered = instance_.get(); registered && registered != this) {
        world().Destroy(gameObject());
        return;
    }
    instance_ = this;
    if (isNeedDisable && !showing_)
        gameObject().SetActive(false);
}

void RateUs::Show() {
    // Set before activation, because activating may run Awake for the first time, and Awake reads
    // this flag to decide whether to hide.
    showing_ = true;
    gameObject().SetActive(true);
}

void RateUs::SumbitClick() {
    world().System<UrlOpener>().Open(StorePageLink(packageId));
}

void RateUs::CloseClick() {
    // Cleared so the flag matches the hidden prompt.
    showing_ = false;
    gameObject().SetActive(false);
}

}  // namespace hexisle
