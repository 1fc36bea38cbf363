// Offer reports: names and the manager's signals.
#include "interface/offers/offer_report.hpp"

#include "interface/pop_up_manager.hpp"

namespace hexisle {

// Maps an offer kind to its report key and forwards shown and answered offers to the pop-up
// manager's signals, looking the manager up anew at each call.
std::string_view OfferKindName(OfferKind kind) noexcept {
    switch (kind) {
        case OfferKind::CollectAll:
            return "collectAll";
        case OfferKind::Boost:
            return "boost";
        case OfferKind::Increase:
            return "increase";
        case OfferKind::Refund:
            return "refund";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; a new kind needs
    // its own case above.
    return "unknown";
}

void ReportOfferShown(OfferKind kind) {
    if (const PopUpManager* offers = PopUpManager::Instance())
        offers->OnOfferShown.Raise(kind);
}

void ReportOfferAnswered(const OfferAnswer& answer) {
    if (const PopUpManager* offers = PopUpManager::Instance())
        offers->OnOfferAnswered.Raise(answer);
}

}  // namespace hexisle
