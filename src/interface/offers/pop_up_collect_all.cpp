// PopUpCollectAll: opening, paying and the flying coins.
#include "interface/offers/pop_up_collect_all.hpp"

#include <string>

#include "interface/coin_ui.hpp"
#include "interface/offers/offer_panel.hpp"
#include "interface/offers/offer_report.hpp"
#include "platform/core/random.hpp"
#include "platform/core/saturating.hpp"
#include "platform/lifetime/template_instance_pool.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "production/build_inventory.hpp"
#include "world/character.hpp"

namespace hexisle {

// Offers to empty the buildings' stocks in one go and pays for them through either button. Opening
// fills allBuilds and shows the two sums; both click handlers then go through Pay, which closes
// the panel, collects from those same buildings and sends the coins flying. A building that
// appears after opening is therefore neither shown nor paid. WorthNow stands apart: it searches
// the scene afresh and leaves allBuilds alone.
void PopUpCollectAll::OnEnable() {
    StopClockForOffer(*this);
    // The panel can open many times; without this a building found before would be listed, and
    // counted, twice.
    allBuilds.clear();
    for (Build* building : world().FindObjectsOfType<Build>())
        allBuilds.emplace_back(building);
    const std::int32_t total = StocksWorth();
    if (Text* all = TextAll.get())
        all->SetText(std::to_string(kRewardMultiplier * total));
    // With stocks worth 40, TextAll reads 80 and this text "Get 40 coins".
    if (Text* noThanks = TextNoThx.get())
        noThanks->SetText(std::string(kNoThanksPrefix) + std::to_string(total) +
                          std::string(kNoThanksSuffix));
    reward_.Listen(ButtonCollectAll.get(), [this] { CollectAllRw(); });
    refuse_.Listen(ButtonReject.get(), [this] { CollectAll(); });
    ReportOfferShown(OfferKind::CollectAll);
}

namespace {

// Takes null, so callers can pass the result of a Ref whose building is gone; it counts as 0.
std::int32_t WorthOf(Build* building) {
    BuildInventory* stock = building ? building->GetAbility<BuildInventory>() : nullptr;
    return stock ? stock->GetResCountToReceive() : 0;
}

}  // namespace

// Saturates, so a very large sum stays at the integer limit instead of wrapping to a negative
// worth.
std::int32_t PopUpCollectAll::StocksWorth() const {
    std::int32_t total = 0;
    for (const Ref<Build>& entry : allBuilds)
        total = SaturatingAdd(total, WorthOf(entry.get()));
    return total;
}

// The schedule asks this before the panel is enabled, when allBuilds is still empty or holds the
// buildings of the last opening.
std::int32_t PopUpCollectAll::WorthNow() const {
    std::int32_t total = 0;
    for (Build* building : world().FindObjectsOfType<Build>())
        total = SaturatingAdd(total, WorthOf(building));
    return total;
}

void PopUpCollectAll::CollectAllRw(AdButton* /*adButton*/) {
    const std::int32_t paid = Pay(kRewardMultiplier, min, max);
    ReportOfferAnswered({.kind = OfferKind::CollectAll, .rewarded = true, .coins = paid});
}

// Integer halves: the default 7 and 15 become 3 and 7, so 3 to 6 coins fly.
void PopUpCollectAll::CollectAll() {
    const std::int32_t paid = Pay(1, min / 2, max / 2);
    ReportOfferAnswered({.kind = OfferKind::CollectAll, .rewarded = false, .coins = paid});
}

// The multiplier goes both into the reported sum and into each stock's own collection, so the two
// must stay in step: stocks of 10 and 5 doubled report 30. The number of flying coins is drawn at
// random and says nothing about the sum.
std::int32_t PopUpCollectAll::Pay(std::int32_t multiplier, std::int32_t coinsMin,
                                  std::int32_t coinsMaxExclusive) {
    CloseOffer(*this);
    Character* worker = Worker();
    std::int32_t paid = 0;
    for (const Ref<Build>& entry : allBuilds)
        if (Build* building = entry.get())
            if (BuildInventory* stock = building->GetAbility<BuildInventory>()) {
                // Read before collecting empties it; a missing worker collects nothing.
                if (worker)
                    paid = SaturatingAdd(paid,
                                         SaturatingMul(multiplier, stock->GetResCountToReceive()));
                stock->CollectAll(worker, multiplier);
            }
    SpawnCoins(Random::Shared().Range(coinsMin, coinsMaxExclusive));
    return paid;
}

Character* PopUpCollectAll::Worker() const {
    GameObject* player = world().FindWithTag(kPlayerTag);
    return player ? player->GetComponent<Character>() : nullptr;
}

void PopUpCollectAll::SpawnCoins(std::int32_t cnt) {
    const Transform* destination = target.get();
    if (CoinTemplate.IsEmpty() || !destination)
        return;
    const Button* reward = ButtonCollectAll.get();
    const glm::vec3 origin = reward ? reward->transform().position() : transform().position();
    auto& pool = world().System<TemplateInstancePool>();
    Random& random = Random::Shared();
    for (std::int32_t i = 0; i < cnt; ++i) {
        // Placed beside the panel, not under it, because Pay has already closed the panel by now.
        GameObject& coin = pool.Get(CoinTemplate, transform().parent());
        // The pool may hand back a coin that has flown before, so its size is set anew.
        coin.transform().SetLocalScale(glm::vec3(1.f));
        const glm::vec3 spread{random.Range(-kCoinSpread, kCoinSpread),
                               random.Range(-kCoinSpread, kCoinSpread), 0.f};
        coin.transform().SetPosition(origin + spread);
        if (CoinUi* flight = coin.GetComponent<CoinUi>())
            flight->Move(*destination);
    }
}

}  // namespace hexisle
