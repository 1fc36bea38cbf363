// The bonus offers on the game scene's canvas: the collect-all, boost, increase and refund
// panels and the two countdown tabs, left hidden and wired to the pop-up manager.
#pragma once

#include <string_view>
#include <vector>

#include "interface/offers/offer_time_tables.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Button;
class GameObject;
class PopUpManager;
class Transform;

inline constexpr std::string_view kBoostTabName = "BoostTab";
inline constexpr std::string_view kIncreaseTabName = "IncreaseTab";
inline constexpr std::string_view kCollectAllPanelName = "PopUpCollectAll";
inline constexpr std::string_view kBoostPanelName = "PopUpBoost";
inline constexpr std::string_view kIncreasePanelName = "PopUpIncrease";
inline constexpr std::string_view kRefundPanelName = "PopUpRefund";
inline constexpr std::string_view kRewardButtonName = "Reward";
inline constexpr std::string_view kRejectButtonName = "Reject";

struct OfferKit {
    GameObject& canvas;
    PopUpManager& manager;
    Transform& coinTarget;  // where collected coins fly
    const OfferTimeTables& lengths;
};

// The reward buttons of the four offers: collect-all, boost, increase, refund.
std::vector<Ref<Button>> AddOffers(const OfferKit& kit);

}  // namespace hexisle
