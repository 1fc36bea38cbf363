// AdSdk: the ad-mediation SDK as the game uses it: initialize, load, check, show, and events.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/ad_types.hpp"
#include "platform/services/signal.hpp"

namespace hexisle {

// Events are raised only from Update, which the AdSystem calls on the main thread at the start
// of each frame; an SDK that works on other threads queues them until then. Operations asked
// for in a handler report at the next Update at the earliest.
class AdSdk {
  public:
    virtual ~AdSdk() = default;
    AdSdk() = default;
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;

    [[nodiscard]] Signal<>& initialized() noexcept { return initialized_; }
    [[nodiscard]] AdEvents& events(AdFormat format) noexcept {
        return format == AdFormat::Rewarded ? rewarded_ : interstitial_;
    }

    virtual void SetSdkKey(std::string key) = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    virtual void Load(AdFormat format, std::string_view adUnitId) = 0;
    [[nodiscard]] virtual bool IsReady(AdFormat format, std::string_view adUnitId) const = 0;
    virtual void Show(AdFormat format, std::string_view adUnitId, std::string_view placement = {},
                      std::string_view customData = {}) = 0;

    // Advances the SDK's own clock by real time and raises what is due.
    virtual void Update(double realSeconds) = 0;

    // A simulated SDK's stand-in for the ad on screen; a real SDK draws its own and has none.
    [[nodiscard]] virtual std::optional<AdPlaceholder> placeholder() const { return std::nullopt; }
    virtual void ClickPlaceholder() {}
    virtual void ClosePlaceholder() {}

  protected:
    void RaiseInitialized() { initialized_.Raise(); }

  private:
    Signal<> initialized_;
    AdEvents rewarded_;
    AdEvents interstitial_;
};

}  // namespace hexisle
