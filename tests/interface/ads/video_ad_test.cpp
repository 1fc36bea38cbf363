// VideoAd: the SDK's start-up, loads retried after 2, 4, 8 ... 64 s with the count reset by a
// success, reloading after every show, and the reward bookkeeping by button.
#include "interface/ads/video_ad.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "interface/ads/ads_config.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/ad_system.hpp"
#include "platform/services/device_identity.hpp"
#include "recording_ad_sdk.hpp"

namespace hexisle::ads_test {
namespace {

// The tests run a VideoAd against a RecordingAdSdk that answers nothing on its own: a test raises
// the SDK's events and reads back the recorded loads and shows. StartUp must come before tests
// that need loads, since it steps the frame in which VideoAd sets up the SDK and then reports it
// initialized, which starts one load of each format. Retries run on game time, so waiting means
// stepping the world. A frame of 1/32 s is exact in binary, so the steps add up without rounding
// error.
constexpr float kFrame = 1.f / 32.f;
// The two unit ids differ, so a load sent to the wrong unit shows up in the comparison.
const AdsConfig kAccount{std::string(86, 'K'), "00000000000000aa", "00000000000000bb"};

struct VideoAdRig : ::testing::Test {
    VideoAdRig() {
        world.MakeCurrent();
        // A fixed id lets the start-up test compare the user id passed to the SDK with a known
        // value.
        world.System<DeviceIdentity>().Override("device-1");
        auto recording = std::make_unique<RecordingAdSdk>(world.clock());
        // The raw pointer is taken before the move, which hands ownership to the ad system and
        // leaves the unique_ptr empty.
        sdk = recording.get();
        world.System<AdSystem>().Replace(std::move(recording));
        GameObject& object = world.CreateObject("VideoAd");
        VideoAd& component = object.AddComponent<VideoAd>();
        // The account must be in place before the first frame, because that is when it is passed
        // to the SDK.
        component.Configure(kAccount);
        ads = component;
        GameObject& buttons = world.CreateObject("Buttons");
        first = world.CreateObject("First", &buttons.transform()).AddComponent<AdButton>();
        second = world.CreateObject("Second", &buttons.transform()).AddComponent<AdButton>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kFrame);
    }
    void StartUp() {
        Frames(1);
        sdk->ReportInitialized();
    }
    void FailRewarded() {
        sdk->events(AdFormat::Rewarded).loadFailed.Raise(kAccount.rewardedAdUnitId, AdError{});
    }
    // Game seconds from now until the next rewarded load; -1 when none comes within two minutes.
    double SecondsToNextRewardedLoad() {
        // A new load is recognised by growth of the recorded list, so earlier loads do not count.
        // The result uses the game time noted inside Load. The limit of 120 * 32 frames is 120 s
        // at normal time scale, well past the longest delay of 64 s.
        const std::size_t before = sdk->LoadsOf(AdFormat::Rewarded).size();
        const double from = world.clock().time();
        for (int frame = 0; frame < 120 * 32; ++frame) {
            Frames(1);
            const auto loads = sdk->LoadsOf(AdFormat::Rewarded);
            if (loads.size() > before)
                return loads.back().gameTime - from;
        }
        return -1.0;
    }

    // Members are destroyed in reverse order, so the references below go before the world they
    // point into.
    World world;
    RecordingAdSdk* sdk = nullptr;  // owned by the world's ad system
    Ref<VideoAd> ads;
    Ref<AdButton> first;
    Ref<AdButton> second;
};

TEST_F(VideoAdRig, StartsTheSdkWithTheAccountAndLoadsBothAdsOnceItIsReady) {
    Frames(1);
    EXPECT_EQ(sdk->sdkKey, kAccount.sdkKey);
    EXPECT_EQ(sdk->userId, "device-1");
    EXPECT_EQ(sdk->initializeCalls, 1);
    EXPECT_TRUE(sdk->loads.empty());

    // No frame is stepped after this, so both loads must start inside the event itself, the
    // rewarded one first.
    sdk->ReportInitialized();
    ASSERT_EQ(sdk->loads.size(), 2u);
    EXPECT_EQ(sdk->loads[0].format, AdFormat::Rewarded);
    EXPECT_EQ(sdk->loads[0].adUnitId, kAccount.rewardedAdUnitId);
    EXPECT_EQ(sdk->loads[1].format, AdFormat::Interstitial);
    EXPECT_EQ(sdk->loads[1].adUnitId, kAccount.interstitialAdUnitId);
}

TEST_F(VideoAdRig, FailedLoadsWaitTwiceAsLongEachTimeUpTo64SecondsUntilOneSucceeds) {
    StartUp();
    // The delay doubles with each failure: 2, 4, 8 and so on to 64 at the sixth. The seventh would
    // be 128 and stays at 64. One frame of tolerance is allowed because a wait can only end on a
    // frame.
    for (const double delay : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0}) {
        SCOPED_TRACE(delay);
        FailRewarded();
        EXPECT_NEAR(SecondsToNextRewardedLoad(), delay, kFrame);
    }
    sdk->events(AdFormat::Rewarded).loaded.Raise(AdInfo{});
    EXPECT_EQ(ads->retryAttemptRew, 0);
    // After the reset this counts as a first failure, so the wait is 2 s again and not 64.
    FailRewarded();
    EXPECT_NEAR(SecondsToNextRewardedLoad(), 2.0, kFrame);
}

TEST_F(VideoAdRig, InterstitialRetriesFollowTheSameDelaysWithoutLogging) {
    StartUp();
    LogCapture log;
    auto& events = sdk->events(AdFormat::Interstitial);
    // The failures come with no frame between them, so only the counter moves. The delays are then
    // checked by calculation: attempt 3 gives 8 s, and attempt 9 would give 512 but is capped at
    // 64.
    for (int failure = 0; failure < 3; ++failure)
        events.loadFailed.Raise(kAccount.interstitialAdUnitId, AdError{});
    EXPECT_EQ(ads->retryAttemptInt, 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    events.loaded.Raise(AdInfo{});
    EXPECT_EQ(ads->retryAttemptInt, 0);
    EXPECT_FLOAT_EQ(VideoAd::RetryDelaySeconds(3), 8.f);
    EXPECT_FLOAT_EQ(VideoAd::RetryDelaySeconds(9), 64.f);
}

TEST_F(VideoAdRig, ARetryWaitsWhileTheGameClockStands) {
    StartUp();
    world.clock().SetTimeScale(0.f);
    FailRewarded();
    // Ten seconds' worth of frames pass at time scale 0, five times the 2 s delay, and the
    // start-up load remains the only one. The full 2 s are still to wait once the scale is back at
    // 1.
    Frames(10 * 32);
    EXPECT_EQ(sdk->LoadsOf(AdFormat::Rewarded).size(), 1u);
    world.clock().SetTimeScale(1.f);
    EXPECT_NEAR(SecondsToNextRewardedLoad(), 2.0, kFrame);
}

TEST_F(VideoAdRig, EveryShowEndingClosedOrFailedLoadsTheNextAdAtOnce) {
    StartUp();
    for (AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        SCOPED_TRACE(ToString(format));
        auto& events = sdk->events(format);
        const std::size_t before = sdk->LoadsOf(format).size();
        events.hidden.Raise(AdInfo{});
        events.displayFailed.Raise(AdError{}, AdInfo{});
        // Both events are raised without a frame between them, so two more loads prove that
        // neither ending waits for a retry delay.
        EXPECT_EQ(sdk->LoadsOf(format).size(), before + 2);
    }
}

TEST_F(VideoAdRig, TheRewardGoesToTheButtonOfTheLastShow) {
    ads->RewardLists = {{first, false}, {second, false}};
    std::vector<AdButton*> viewed;
    const ScopedConnection listening =
        ads->OnViewed.Connect([&](AdButton* button) { viewed.push_back(button); });
    StartUp();
    // Without this the show calls would be refused. The recorder does not clear it after a show,
    // so the second call goes through as well.
    sdk->ready.insert(AdFormat::Rewarded);
    ads->ShowAdRew(first.get());
    ads->ShowAdRew(second.get());
    ASSERT_EQ(sdk->shows.size(), 2u);
    // The event carries no button, so VideoAd has to remember one. The second show replaced the
    // first button, and the reward goes to the second.
    sdk->events(AdFormat::Rewarded).receivedReward.Raise(AdReward{}, AdInfo{});
    EXPECT_FALSE(ads->GetValue(first.get()));
    EXPECT_TRUE(ads->GetValue(second.get()));
    EXPECT_EQ(viewed, std::vector<AdButton*>{second.get()});
}

TEST_F(VideoAdRig, NothingShowsWhileNoAdIsReady) {
    StartUp();
    LogCapture log;
    ads->ShowAdRew(first.get());
    ads->ShowAdInt();
    EXPECT_TRUE(sdk->shows.empty());
    // A refused show must leave no button behind, or a later reward could be credited to it.
    EXPECT_EQ(ads->adButtonBuffer(), nullptr);
    EXPECT_TRUE(log.Contains("AdReadyFalse"));
}

TEST_F(VideoAdRig, TheBookkeepingNeverAddsEntriesAndDeletesTheLastOne) {
    EXPECT_FALSE(ads->GetValue(first.get()));
    // Setting a value for a button without an entry changes nothing, so buttons have to be listed
    // in RewardLists beforehand.
    ads->SetValue(first.get(), true);
    EXPECT_FALSE(ads->HasKey(first.get()));

    // The first button is listed twice with different values to tell the entries apart. Reading
    // finds index 0, which is false, while DeleteKey removes index 2, which is true. Two entries
    // are left, and index 0 is still false.
    ads->RewardLists = {{first, false}, {second, false}, {first, true}};
    EXPECT_FALSE(ads->GetValue(first.get())) << "the first entry answers";
    ads->DeleteKey(first.get());
    ASSERT_EQ(ads->RewardLists.size(), 2u);
    EXPECT_FALSE(ads->RewardLists[0].Value);
    EXPECT_EQ(ads->RewardLists[1].adButton, second);

    std::vector<AdButton*> viewed;
    const ScopedConnection listening =
        ads->OnViewed.Connect([&](AdButton* button) { viewed.push_back(button); });
    StartUp();
    sdk->ready.insert(AdFormat::Rewarded);
    // This button is in no list. Its reward is not stored, yet OnViewed still passes it to the
    // listeners.
    AdButton& stranger = world.CreateObject("Stranger").AddComponent<AdButton>();
    ads->ShowAdRew(&stranger);
    sdk->events(AdFormat::Rewarded).receivedReward.Raise(AdReward{}, AdInfo{});
    EXPECT_FALSE(ads->HasKey(&stranger));
    EXPECT_EQ(viewed, std::vector<AdButton*>{&stranger}) << "still told without an entry";
}

TEST_F(VideoAdRig, ASecondVideoAdGivesWayToTheRegisteredOne) {
    GameObject& other = world.CreateObject("OtherVideoAd");
    other.AddComponent<VideoAd>();
    // The count is taken after one stepped frame, by which time the extra component is gone and
    // Instance still gives the rig's own.
    Frames(1);
    EXPECT_EQ(VideoAd::Instance(), ads.get());
    EXPECT_EQ(world.FindObjectsOfType<VideoAd>(true).size(), 1u);
}

}  // namespace
}  // namespace hexisle::ads_test
