// OfferKind and OfferAnswer: which offer opened and how it was answered, raised through the
// pop-up manager for whoever keeps count (run reports, analytics).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hexisle {

enum class OfferKind : std::uint8_t { CollectAll, Boost, Increase, Refund };

inline constexpr std::array<OfferKind, 4> kOfferKinds{OfferKind::CollectAll, OfferKind::Boost,
                                                      OfferKind::Increase, OfferKind::Refund};

// "collectAll", "boost", "increase", "refund": report keys.
[[nodiscard]] std::string_view OfferKindName(OfferKind kind) noexcept;
[[nodiscard]] constexpr std::size_t IndexOf(OfferKind kind) noexcept {
    return static_cast<std::size_t>(kind);
}

struct OfferAnswer {
    OfferKind kind = OfferKind::CollectAll;
    bool rewarded = false;       // the reward button, not the plain one
    std::int32_t coins = 0;      // paid into the balance by the answer itself
    float bonusSeconds = 0.f;    // the length of the boost or increase started
    std::int32_t buildings = 0;  // buildings the bonus was given to
};

// Through the registered PopUpManager; nothing happens without one.
void ReportOfferShown(OfferKind kind);
void ReportOfferAnswered(const OfferAnswer& answer);

}  // namespace hexisle
