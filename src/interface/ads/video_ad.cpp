// VideoAd: registration, the SDK's start-up, the two advertisements' handlers and the reward
// bookkeeping.
#include "interface/ads/video_ad.hpp"

#include <algorithm>
#include <cstdint>

#include "frame/scene_service.hpp"
#include "interface/ads/ads_config.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/ad_system.hpp"
#include "platform/services/device_identity.hpp"

namespace hexisle {
namespace {

// Keeps a rewarded and an interstitial advertisement loaded through the ad SDK and records which
// buttons have earned their reward. Awake leaves one instance alive across scene loads, and Start
// brings up the SDK, after which the handlers of both formats are connected and the first loads
// requested. From then on the handlers drive the cycle: a closed or undisplayed advertisement
// requests the next, and a failed load is retried after a delay. ShowAdRew remembers the button
// that the reward handler later credits. Entries are matched by handle id.
bool Same(const RewardList& entry, const AdButton* ad) {
    return entry.adButton.id() == Ref<const AdButton>(ad).id();
}

}  // namespace

Ref<VideoAd> VideoAd::instance_;
SceneSearch VideoAd::search_;

VideoAd* VideoAd::Instance() {
    return FindRemembered(instance_, search_);
}

// Two to the power of the attempt, in seconds: attempt 1 gives 2, attempt 3 gives 8, as far as
// kMaxRetryExponent allows. The clamp also keeps the shift from getting a negative count.
float VideoAd::RetryDelaySeconds(std::int32_t attempt) noexcept {
    const std::int32_t exponent = std::clamp(attempt, 0, kMaxRetryExponent);
    return static_cast<float>(1 << exponent);
}

// Empty members overwrite too. The SDK key has to be set before Start, which passes it on once.
void VideoAd::Configure(const AdsConfig& config) {
    SdkKey = config.sdkKey;
    RewardedAdUnitId = config.rewardedAdUnitId;
    IntAdUnitId = config.interstitialAdUnitId;
}

void VideoAd::Awake() {
    // A second instance takes its whole object with it and leaves the registration alone. Finding
    // itself registered is fine, as Instance may have found it before Awake ran.
    if (VideoAd* registered = instance_.get(); registered && registered != this) {
        world().Destroy(gameObject());
        return;
    }
    instance_ = this;
    world().DontDestroyOnLoad(gameObject());
}

AdSdk& VideoAd::Sdk() const {
    return world().System<AdSystem>().sdk();
}

void VideoAd::Start() {
    AdSdk& sdk = Sdk();
    // Connected before Initialize, so the report cannot be missed even if it comes during that
    // call.
    _sdkListeners.push_back(sdk.initialized().Connect([this] { OnSdkInitialized(); }));
    sdk.SetSdkKey(SdkKey);
    sdk.SetUserId(world().System<DeviceIdentity>().uniqueIdentifier());
    // A second scene load finds the SDK already up: it will not report again.
    if (sdk.IsInitialized())
        OnSdkInitialized();
    else
        sdk.Initialize();
}

void VideoAd::OnSdkInitialized() {
    Log::Error(kInitLog, this);
    InitializeRewardedAds();
    InitializeInterstitialAds();
}

void VideoAd::InitializeRewardedAds() {
    AdEvents& events = Sdk().events(AdFormat::Rewarded);
    _sdkListeners.push_back(events.loaded.Connect([this](const AdInfo&) {
        Log::Error(kLoadedLog, this);
        // The next failure starts again from the shortest delay.
        retryAttemptRew = 0;
    }));
    _sdkListeners.push_back(events.loadFailed.Connect([this](const std::string&, const AdError&) {
        Log::Error(kFailLoadLog, this);
        ++retryAttemptRew;
        // The counter is raised first, so failures in a row wait 2, 4, 8 seconds and so on up to
        // the cap.
        Invoke([this] { LoadRewardedAd(); }, RetryDelaySeconds(retryAttemptRew));
    }));
    _sdkListeners.push_back(events.displayFailed.Connect([this](const AdError&, const AdInfo&) {
        Log::Error(kDisplayFailLog, this);
        LoadRewardedAd();
    }));
    _sdkListeners.push_back(events.hidden.Connect([this](const AdInfo&) {
        Log::Error(kHiddenLog, this);
        LoadRewardedAd();
    }));
    _sdkListeners.push_back(events.receivedReward.Connect([this](const AdReward&, const AdInfo&) {
        Log::Error(kRewardLog, this);
        // The reward event does not name a button, so it comes from the last ShowAdRew that went
        // through. It is null if that button has since been destroyed, and OnViewed is raised even
        // then.
        AdButton* button = _adButtonBuffer.get();
        // Set before OnViewed, so a listener that asks GetValue already sees the reward.
        SetValue(button, true);
        OnViewed.Raise(button);
    }));
    LoadRewardedAd();
}

void VideoAd::InitializeInterstitialAds() {
    AdEvents& events = Sdk().events(AdFormat::Interstitial);
    // A counter of its own: failures of one format do not lengthen the delays of the other.
    _sdkListeners.push_back(events.loaded.Connect([this](const AdInfo&) { retryAttemptInt = 0; }));
    _sdkListeners.push_back(events.loadFailed.Connect([this](const std::string&, const AdError&) {
        ++retryAttemptInt;
        Invoke([this] { LoadInterstitial(); }, RetryDelaySeconds(retryAttemptInt));
    }));
    _sdkListeners.push_back(events.displayFailed.Connect(
        [this](const AdError&, const AdInfo&) { LoadInterstitial(); }));
    _sdkListeners.push_back(events.hidden.Connect([this](const AdInfo&) { LoadInterstitial(); }));
    LoadInterstitial();
}

void VideoAd::LoadRewardedAd() {
    Log::Error(kLoadLog, this);
    Sdk().Load(AdFormat::Rewarded, RewardedAdUnitId);
}

void VideoAd::LoadInterstitial() {
    Sdk().Load(AdFormat::Interstitial, IntAdUnitId);
}

void VideoAd::ShowAdRew(AdButton* ad) {
    AdSdk& sdk = Sdk();
    Log::Error(std::string(kAdReadyLog) +
                   std::string(sdk.IsReady(AdFormat::Rewarded, RewardedAdUnitId) ? kTrue : kFalse),
               this);
    if (!sdk.IsReady(AdFormat::Rewarded, RewardedAdUnitId))
        return;
    // Stored only once an advertisement is ready, and before Show, so that the reward handler
    // finds it. A refused request leaves the earlier button in place.
    _adButtonBuffer = ad;
    Log::Info(std::string(kShowAdLog) + (ad ? ad->DescribeForLog() : std::string()), this);
    sdk.Show(AdFormat::Rewarded, RewardedAdUnitId);
}

void VideoAd::ShowAdInt() {
    AdSdk& sdk = Sdk();
    if (sdk.IsReady(AdFormat::Interstitial, IntAdUnitId))
        sdk.Show(AdFormat::Interstitial, IntAdUnitId);
}

// The pointer leads into RewardLists, so use it before the list changes.
RewardList* VideoAd::FirstEntry(const AdButton* ad) {
    const auto found = std::ranges::find_if(
        RewardLists, [ad](const RewardList& entry) { return Same(entry, ad); });
    return found == RewardLists.end() ? nullptr : &*found;
}

bool VideoAd::HasKey(const AdButton* ad) const {
    return std::ranges::any_of(RewardLists,
                               [ad](const RewardList& entry) { return Same(entry, ad); });
}

// False means either no entry or an unpaid one; HasKey tells the two apart.
bool VideoAd::GetValue(const AdButton* ad) const {
    const auto found = std::ranges::find_if(
        RewardLists, [ad](const RewardList& entry) { return Same(entry, ad); });
    return found != RewardLists.end() && found->Value;
}

// Never adds an entry: without one the value is dropped. Among duplicates only the first changes,
// the same one GetValue reads.
void VideoAd::SetValue(const AdButton* ad, bool value) {
    if (RewardList* entry = FirstEntry(ad))
        entry->Value = value;
}

// Removes the last match, not the first: with entries A, B, A, deleting A leaves A, B, and
// GetValue still answers from the first A.
void VideoAd::DeleteKey(const AdButton* ad) {
    const auto last =
        std::ranges::find_if(RewardLists.rbegin(), RewardLists.rend(),
                             [ad](const RewardList& entry) { return Same(entry, ad); });
    // A reverse iterator's base lies one element further on, so it is advanced once to make the
    // base point at the match itself.
    if (last != RewardLists.rend())
        RewardLists.erase(std::next(last).base());
}

}  // namespace hexisle
