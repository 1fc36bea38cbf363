// VideoAd: the game's side of the ad-mediation SDK: start-up, one rewarded and one interstitial
// advertisement kept loaded, retries with a growing delay, showing, and the reward bookkeeping
// by button.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interface/ads/reward_list.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "platform/services/signal.hpp"

namespace hexisle {

struct SceneSearch;
class AdSdk;
class Button;
struct AdsConfig;

// Contract:
// - One is registered and survives scene loads; a second one, made while the first lives,
//   destroys its own scene object at creation.
// - Before its first frame it gives the SDK the key and the device's identifier and initializes
//   it; once the SDK is ready it loads both advertisements, and after every show (closed or
//   failed) loads again at once.
// - A failed load is retried after 2, 4, 8, 16, 32, then 64 s of game time for each further
//   failure in a row (not while the clock stands); a load that succeeds starts the count again.
// - The reward of a rewarded advertisement goes to the button last passed to ShowAdRew with an
//   advertisement ready: its entry of RewardLists turns true (none is added) and OnViewed is
//   raised with it.
class VideoAd : public Behaviour {
  public:
    static constexpr int kMaxRetryExponent = 6;
    static constexpr std::string_view kAdReadyLog = "AdReady";
    static constexpr std::string_view kTrue = "True";
    static constexpr std::string_view kFalse = "False";
    static constexpr std::string_view kShowAdLog = "ShowAd: ";
    static constexpr std::string_view kLoadLog = "Load";
    static constexpr std::string_view kInitLog = "init";
    static constexpr std::string_view kLoadedLog = "loaded";
    static constexpr std::string_view kFailLoadLog = "fail load";
    static constexpr std::string_view kDisplayFailLog = "display fail";
    static constexpr std::string_view kHiddenLog = "ad hidden";
    static constexpr std::string_view kRewardLog = "Reward";

    Signal<AdButton*> OnViewed;

    // Settings of the advertising account, from AdsConfig.
    std::string SdkKey;
    std::string RewardedAdUnitId;
    std::string IntAdUnitId;

    // Designer-set.
    Ref<Button> debugButton;  // not used by the game
    std::vector<RewardList> RewardLists;

    std::int32_t retryAttemptRew = 0;
    std::int32_t retryAttemptInt = 0;

    // The registered component; before any registration, the first in the loaded scenes.
    [[nodiscard]] static VideoAd* Instance();
    // 2 to the power min(6, attempt) seconds.
    [[nodiscard]] static float RetryDelaySeconds(std::int32_t attempt) noexcept;

    void Configure(const AdsConfig& config);

    // Nothing happens but the "AdReady" line when no rewarded advertisement is ready.
    void ShowAdRew(AdButton* ad);
    void ShowAdInt();
    void LoadRewardedAd();
    void LoadInterstitial();

    // First entry for the button wins, except DeleteKey, which removes the last one.
    [[nodiscard]] bool HasKey(const AdButton* ad) const;
    [[nodiscard]] bool GetValue(const AdButton* ad) const;
    void SetValue(const AdButton* ad, bool value);
    void DeleteKey(const AdButton* ad);

    void InitializeRewardedAds();
    void InitializeInterstitialAds();

    [[nodiscard]] AdButton* adButtonBuffer() const noexcept { return _adButtonBuffer.get(); }

    void Awake() override;
    void Start() override;

  private:
    [[nodiscard]] AdSdk& Sdk() const;
    void OnSdkInitialized();
    [[nodiscard]] RewardList* FirstEntry(const AdButton* ad);

    Ref<AdButton> _adButtonBuffer;
    std::vector<ScopedConnection> _sdkListeners;

    static Ref<VideoAd> instance_;
    static SceneSearch search_;  // a miss is not searched again until a component is added
};

}  // namespace hexisle
