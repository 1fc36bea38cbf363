// Values that an ad-mediation SDK hands to its listeners.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/signal.hpp"

namespace hexisle {

enum class AdFormat { Rewarded, Interstitial };

[[nodiscard]] std::string_view ToString(AdFormat format) noexcept;

struct AdInfo {
    AdFormat format = AdFormat::Rewarded;
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    double revenue = 0.0;  // in dollars, for the revenue-paid event
};

enum class AdErrorCode {
    NoFill,          // no advertiser had an ad: the usual load failure
    NotInitialized,  // asked before the SDK reported it was initialized
    InvalidAdUnit,
    NotReady,        // shown before it was loaded
    AlreadyShowing,  // another ad covers the screen
    DisplayFailed,
};

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// What one ad format reports. Interstitials never raise receivedReward.
struct AdEvents {
    Signal<const AdInfo&> loaded;
    Signal<const std::string&, const AdError&> loadFailed;  // the ad unit id and why
    Signal<const AdInfo&> displayed;
    Signal<const AdInfo&> clicked;
    Signal<const AdInfo&> revenuePaid;
    Signal<const AdInfo&> hidden;  // the player closed it
    Signal<const AdError&, const AdInfo&> displayFailed;
    Signal<const AdReward&, const AdInfo&> receivedReward;
};

// The stand-in that a front-end draws while a simulated ad is showing.
struct AdPlaceholder {
    AdFormat format = AdFormat::Rewarded;
    std::string adUnitId;
    double elapsedSeconds = 0.0;
    double closesAfterSeconds = 0.0;  // closes by itself then, unless closed earlier
};

}  // namespace hexisle
