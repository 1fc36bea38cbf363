// TimedBonusOffer: what the boost and the increase offers share: the offered length from its
// table, lengthened by refusals, the buildings found at opening, and the two buttons.
#pragma once

#include <functional>
#include <vector>

#include "interface/offers/offer_button_listener.hpp"
#include "interface/offers/time_config.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "world/build.hpp"

namespace hexisle {

class Button;
class PopUpManager;
class Text;

// Contract:
// - Opening (the panel enabled) finds the active buildings, fixes the offered length when none
//   is fixed yet (NextBoostTime 0 or less) from the table for the open hexes, shows it, stops
//   the clock and ties the buttons; only buildings found then are given the bonus or reset.
// - A refusal adds 30 s while the offered length is below MaxBoostTime, so it can pass the
//   maximum by less than 30 s; taking the offer takes the table's length for the hexes open then.
class TimedBonusOffer : public Behaviour {
  public:
    static constexpr float kDefaultMaxBoostTime = 180.f;
    static constexpr float kRefusalBonusSeconds = 30.f;

    Ref<PopUpManager> manager;  // set by the manager before the first frame
    // Designer-set.
    std::vector<TimeConfig> TimeConfigs;
    Ref<Text> TextTime;
    float MaxBoostTime = kDefaultMaxBoostTime;
    float NextBoostTime = 0.f;
    Ref<Button> RejectButton;

    std::vector<Ref<Build>> allBuilds;

  protected:
    void Offer(Button* rewardButton, std::function<void()> onReward,
               std::function<void()> onRefuse);
    void TakeTableLength();
    void LengthenIfRefused(bool nextTime);
    [[nodiscard]] PopUpManager* Manager() const;

    // `apply` on each building found at opening that still lives and has an ability T.
    template <class T, class F>
    void ForEachFound(F&& apply) const {
        for (const Ref<Build>& entry : allBuilds)
            if (Build* building = entry.get())
                if (T* ability = building->GetAbility<T>())
                    apply(*ability);
    }

  private:
    OfferButtonListener reward_;
    OfferButtonListener refuse_;
};

}  // namespace hexisle
