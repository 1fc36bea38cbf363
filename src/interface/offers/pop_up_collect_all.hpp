// PopUpCollectAll: the offer to collect every building's stock at once, doubled for the reward;
// coins fly from the reward button to the coin tab.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "interface/offers/offer_button_listener.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/prefab.hpp"
#include "platform/scene/ref.hpp"
#include "world/build.hpp"

namespace hexisle {

class AdButton;
class Button;
class Character;
class PopUpManager;
class Text;
class Transform;

// Contract:
// - Opening (the panel enabled) stops the clock, finds the active buildings and shows the worth
//   of their stocks: doubled on TextAll, plain on TextNoThx. Buildings without a stock count
//   for nothing and are skipped when paying.
// - The schedule opens the offer only while WorthNow is above 0: "get 0 coins" is no offer.
// - Either button pays the stocks found at opening to the worker's balance (the reward doubled,
//   the refusal plain), sends coins flying, starts the clock and closes the panel.
class PopUpCollectAll : public Behaviour {
  public:
    static constexpr std::int32_t kRewardMultiplier = 2;
    static constexpr std::int32_t kDefaultMinCoins = 7;
    static constexpr std::int32_t kDefaultMaxCoins = 15;
    static constexpr float kCoinSpread = 50.f;  // from the reward button, each way
    static constexpr std::string_view kNoThanksPrefix = "Get ";
    static constexpr std::string_view kNoThanksSuffix = " coins";
    static constexpr std::string_view kPlayerTag = "Player";

    Ref<PopUpManager> manager;  // set by the manager before the first frame
    // Designer-set.
    Ref<Button> ButtonCollectAll;  // the reward button
    Ref<Button> ButtonReject;
    Ref<Text> TextAll;
    Ref<Text> TextNoThx;
    Prefab CoinTemplate;                  // a CoinUi
    std::int32_t min = kDefaultMinCoins;  // flying coins for the reward: min to max - 1
    std::int32_t max = kDefaultMaxCoins;  // for the refusal: min / 2 to max / 2 - 1
    Ref<Transform> target;                // where the coins fly

    std::vector<Ref<Build>> allBuilds;

    // The advertisement button, when the scene ties one, is not needed here.
    void CollectAllRw(AdButton* adButton = nullptr);
    void CollectAll();
    // Needs a CoinTemplate and a target; without either no coin flies.
    void SpawnCoins(std::int32_t cnt);

    // The coin worth of the stocks of the buildings found at opening.
    [[nodiscard]] std::int32_t StocksWorth() const;
    // What opening now would show: the worth of every active building's stock.
    [[nodiscard]] std::int32_t WorthNow() const;

    void OnEnable() override;

  private:
    // The coins paid.
    std::int32_t Pay(std::int32_t multiplier, std::int32_t coinsMin,
                     std::int32_t coinsMaxExclusive);
    [[nodiscard]] Character* Worker() const;

    OfferButtonListener reward_;
    OfferButtonListener refuse_;
};

}  // namespace hexisle
