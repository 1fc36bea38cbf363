// OfferAnswerer: the reply rule and the taps on the open offer's buttons.
#include "app/offer_answerer.hpp"

#include "content/offer_answers.hpp"
#include "content/offers_content.hpp"
#include "interface/ads/video_ad.hpp"
#include "interface/pop_up_manager.hpp"
#include "interface/pop_up_refund.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/ad_system.hpp"
#include "platform/ui/button.hpp"

namespace hexisle {
namespace {

constexpr double kFindAgainSeconds = 1.0;

// Collect-all doubles and the bonuses give nothing on refusal; only the refund's reward is a
// designer's multiple of what the plain button pays, and it may be set to pay less.
bool RewardPaysMore(const PopUpManager& manager, std::string_view panel) {
    if (panel != kRefundPanelName)
        return true;
    const PopUpRefund* refund = manager.popUpRefund.get();
    return refund && refund->RefundMultiplier > 1;
}

}  // namespace

OfferReply ChooseOfferReply(const OfferMoment& moment, double fallbackSeconds) noexcept {
    if (moment.secondsOpen >= fallbackSeconds)
        return OfferReply::Plain;
    if (moment.rewardTried)
        return OfferReply::Wait;
    return moment.adReady && moment.rewardPaysMore ? OfferReply::Reward : OfferReply::Plain;
}

bool OfferAnswerer::RewardedAdReady(World& world) {
    const VideoAd* ads = VideoAd::Instance();
    if (!ads)
        return false;
    const AdSdk& sdk = world.System<AdSystem>().sdk();
    return sdk.IsReady(AdFormat::Rewarded, ads->RewardedAdUnitId);
}

bool OfferAnswerer::Answer(World& world) {
    const double now = world.clock().unscaledTime();
    if (!manager_) {
        if (now < nextFind_)
            return false;
        nextFind_ = now + kFindAgainSeconds;
        manager_ = PopUpManager::Instance();
        if (!manager_)
            return false;
    }
    const std::optional<OpenOffer> open = FindOpenOffer();
    if (!open) {
        panel_ = {};
        return false;
    }
    if (open->panel != panel_) {
        panel_ = open->panel;
        openedAt_ = now;
        rewardTried_ = false;
        readSeconds_ = dice_.Between(habit_.readMinSeconds, habit_.readMaxSeconds);
        rewardWanted_ = habit_.rewardChance >= 1.0 || dice_.Chance(habit_.rewardChance);
    }
    const double secondsRead = now - openedAt_ - readSeconds_;
    if (secondsRead < 0.0)
        return false;
    const OfferMoment moment{.adReady = rewardWanted_ && RewardedAdReady(world),
                             .rewardPaysMore = RewardPaysMore(*manager_, open->panel),
                             .rewardTried = rewardTried_,
                             .secondsOpen = secondsRead};
    Button* tap = nullptr;
    switch (ChooseOfferReply(moment, fallbackSeconds_)) {
        case OfferReply::Reward:
            rewardTried_ = true;
            tap = open->reward;
            break;
        case OfferReply::Plain:
            tap = open->reject;
            break;
        case OfferReply::Wait:
            return false;
    }
    const bool counted = tap && tap->Click();
    // The same panel may open again before a frame sees it closed: that is a new opening.
    if (counted)
        panel_ = {};
    return counted;
}

}  // namespace hexisle
