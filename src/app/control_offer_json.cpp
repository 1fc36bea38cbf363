// The offer documents, read from the registered pop-up manager and its panels.
#include "app/control_offer_json.hpp"

#include <algorithm>
#include <string>

#include "app/control_paths.hpp"
#include "content/offer_answers.hpp"
#include "content/offers_content.hpp"
#include "interface/offers/pop_up_boost.hpp"
#include "interface/offers/pop_up_collect_all.hpp"
#include "interface/offers/pop_up_increase.hpp"
#include "interface/pop_up_manager.hpp"
#include "interface/pop_up_refund.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/ad_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {
namespace {

// Builds three separate JSON documents from the live scene: the open offer, the running bonuses
// and the advertisement on screen. For an offer, FindOpenOffer supplies the panel's name and
// buttons, AddPayout matches that name to one of the manager's pop-ups and writes its kind and
// figures, and TextsUnder gathers the labels below the component that matched. What is absent
// becomes null or an empty container, so callers need no check of their own beforehand.
Json PathOrNull(const Button* button) {
    return button ? Json(TapPath(button->gameObject())) : Json(nullptr);
}

// Every label the panel shows, by its path under the panel ("All", "Reject/Label").
Json TextsUnder(const GameObject& panel) {
    // The slash is part of the prefix, so for a panel at "A/B" a label at "A/B/C/D" gets the key
    // "C/D".
    const std::string prefix = TapPath(panel) + "/";
    Json texts = Json::object();
    // Tap paths number siblings that share a name, so two such labels get different keys and
    // neither overwrites the other.
    for (const Text* text : panel.GetComponentsInChildren<Text>())
        texts[TapPath(text->gameObject()).substr(prefix.size())] = text->text();
    return texts;
}

// The kind and what the open offer pays; the offer's component, none for a panel not known.
const Component* AddPayout(Json& offer, const PopUpManager& manager, std::string_view panel) {
    if (const PopUpCollectAll* collect = manager.popUpCollect.get();
        collect && panel == kCollectAllPanelName) {
        offer["kind"] = kCollectAllKind;
        offer["worth"] = collect->StocksWorth();
        return collect;
    }
    if (const PopUpBoost* boost = manager.popUpBoost.get(); boost && panel == kBoostPanelName) {
        offer["kind"] = kBoostKind;
        offer["seconds"] = boost->NextBoostTime;
        return boost;
    }
    if (const PopUpIncrease* increase = manager.popUpIncrease.get();
        increase && panel == kIncreasePanelName) {
        offer["kind"] = kIncreaseKind;
        offer["seconds"] = increase->NextBoostTime;
        return increase;
    }
    if (const PopUpRefund* refund = manager.popUpRefund.get();
        refund && panel == kRefundPanelName) {
        offer["kind"] = kRefundKind;
        offer["price"] = refund->hexCost();
        offer["multiplier"] = refund->RefundMultiplier;
        return refund;
    }
    // The caller has already set "kind" to null, so an unmatched panel keeps that null and is
    // reported with its name and buttons but without texts.
    return nullptr;
}

}  // namespace

Json OpenOfferJson() {
    const PopUpManager* manager = PopUpManager::Instance();
    const std::optional<OpenOffer> open = FindOpenOffer();
    if (!manager || !open)
        return nullptr;
    Json offer = {{"kind", nullptr}, {"panel", open->panel}};
    const Component* shown = AddPayout(offer, *manager, open->panel);
    offer["texts"] = shown ? TextsUnder(shown->gameObject()) : Json::object();
    // Both keys are written even when the offer has only one of the buttons; the other one is
    // null.
    offer["buttons"] = {{"reward", PathOrNull(open->reward)}, {"plain", PathOrNull(open->reject)}};
    return offer;
}

Json RunningBonusesJson() {
    Json bonuses = Json::array();
    const PopUpManager* manager = PopUpManager::Instance();
    if (!manager)
        return bonuses;
    const auto add = [&](std::string_view kind, const PopUp& entry) {
        if (!entry.IsActive)
            return;
        // The tab and its label are optional: a running bonus without them is still listed, with a
        // null "tab".
        const TabBoost* tab = entry.Tab.get();
        const Text* label = tab ? tab->Text.get() : nullptr;
        // The timer counts up towards the full length: 60 seconds with 45 gone leaves 15. A timer
        // that has run past the length gives 0, not a negative number.
        bonuses.push_back({{"kind", kind},
                           {"seconds", entry.Time},
                           {"remaining", std::max(0.f, entry.Time - entry.Timer)},
                           {"tab", label ? Json(label->text()) : Json(nullptr)}});
    };
    add(kBoostKind, manager->tabs[PopUpManager::kBoostTab]);
    add(kIncreaseKind, manager->tabs[PopUpManager::kIncreaseTab]);
    return bonuses;
}

Json ShowingAdJson(const World& world) {
    AdSystem* ads = world.FindSystem<AdSystem>();
    // A world without an ad system reads the same as one with no advertisement showing.
    const std::optional<AdPlaceholder> shown = ads ? ads->sdk().placeholder() : std::nullopt;
    if (!shown)
        return nullptr;
    // Clamped like the bonuses: an advertisement that closes after 5 seconds and has run for 5.2
    // reports 0.
    return {{"format", ToString(shown->format)},
            {"secondsLeft", std::max(0.0, shown->closesAfterSeconds - shown->elapsedSeconds)}};
}

}  // namespace hexisle
