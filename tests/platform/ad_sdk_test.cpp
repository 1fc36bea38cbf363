// The simulated ad-mediation SDK: the events of loads and shows in order, seeded failures for
// retries, the placeholder, and delivery on the main thread from the world's frame.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/world.hpp"
#include "platform/services/ad_system.hpp"
#include "platform/services/simulated_ad_sdk.hpp"

namespace hexisle {
namespace {

// Drives the simulated ad SDK by hand: Update moves its time on by the given seconds and delivers
// the events that are due. The usual path is to set the key, initialize, load a unit, show it and
// close it, with an Update between the steps. A tape writes the events of both formats into one
// list, so a test can compare their whole order at once. The AdSystem test instead lets the
// world's frames do the updating, and the last one looks at connections alone.
constexpr const char* kRewardedUnit = "0123456789abcdef";
constexpr const char* kInterstitialUnit = "fedcba9876543210";

// Writes every event of both formats into one list, as "format event [detail]".
class EventTape {
  public:
    // The handlers keep a pointer to this tape, so it must stay at one address while connected;
    // the fixture therefore holds it by unique pointer.
    explicit EventTape(AdSdk& sdk) {
        connections_.push_back(sdk.initialized().Connect([this] { lines_.push_back("init"); }));
        for (AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
            AdEvents& events = sdk.events(format);
            const std::string name(ToString(format));
            // Makes one handler for each event that carries an AdInfo. The name is copied into it
            // because the loop's own string is gone after the pass; a loaded rewarded ad gives
            // "rewarded loaded" and the unit.
            auto info = [this, name](const char* what) {
                return [this, name, what](const AdInfo& ad) {
                    lines_.push_back(name + " " + what + " " + ad.adUnitId);
                };
            };
            connections_.push_back(events.loaded.Connect(info("loaded")));
            connections_.push_back(events.displayed.Connect(info("displayed")));
            connections_.push_back(events.clicked.Connect(info("clicked")));
            connections_.push_back(events.revenuePaid.Connect(info("revenue")));
            connections_.push_back(events.hidden.Connect(info("hidden")));
            // The two failures and the reward pass other arguments, so they have handlers of their
            // own. A failed display writes the error's message, and a reward its label.
            connections_.push_back(
                events.loadFailed.Connect([this, name](const std::string& unit, const AdError&) {
                    lines_.push_back(name + " load failed " + unit);
                }));
            connections_.push_back(
                events.displayFailed.Connect([this, name](const AdError& error, const AdInfo&) {
                    lines_.push_back(name + " display failed " + error.message);
                }));
            connections_.push_back(
                events.receivedReward.Connect([this, name](const AdReward& reward, const AdInfo&) {
                    lines_.push_back(name + " reward " + reward.label);
                }));
        }
    }
    // Returns the lines and leaves an empty list, so a later call shows only what happened since.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

  private:
    std::vector<std::string> lines_;
    // Declared after the lines, so the connections are dropped first and no handler can write to a
    // destroyed list.
    std::vector<ScopedConnection> connections_;
};

using Lines = std::vector<std::string>;

// Round times that are easy to add up: half a second to initialize, one to load, three to show. A
// failure rate of 0 lets loads succeed and 1 makes them fail.
SimulatedAdSettings Quick(float loadFailureRate = 0.f) {
    SimulatedAdSettings settings;
    settings.initializeSeconds = 0.5;
    settings.loadSeconds = 1.0;
    settings.showSeconds = 3.0;
    settings.loadFailureRate = loadFailureRate;
    settings.reward = {"coins", 5};
    return settings;
}

struct AdSdkTest : ::testing::Test {
    std::unique_ptr<SimulatedAdSdk> sdk;
    std::unique_ptr<EventTape> tape;

    // Leaves a test with an initialized SDK and an empty tape. A failed assertion here ends only
    // this method, not the calling test. It may be called again to start over with other settings.
    void Make(SimulatedAdSettings settings) {
        sdk = std::make_unique<SimulatedAdSdk>(settings);
        // The tape connects before the first Update, or it would miss the initialization event.
        tape = std::make_unique<EventTape>(*sdk);
        sdk->SetSdkKey("key");
        sdk->SetUserId("user");
        sdk->Initialize();
        sdk->Update(0.5);
        ASSERT_TRUE(sdk->IsInitialized());
        ASSERT_EQ(tape->Take(), Lines{"init"});
    }
};

TEST_F(AdSdkTest, FailedThenSuccessfulLoad) {
    Make(Quick(1.f));
    sdk->Load(AdFormat::Rewarded, kRewardedUnit);
    // The two updates split the one-second load, so the event must come with the second and not
    // before.
    sdk->Update(0.9);
    EXPECT_TRUE(tape->Take().empty()) << "a load takes its time";
    sdk->Update(0.1);
    EXPECT_EQ(tape->Take(), Lines{"rewarded load failed 0123456789abcdef"});
    EXPECT_FALSE(sdk->IsReady(AdFormat::Rewarded, kRewardedUnit));

    Make(Quick(0.f));
    // The rate is 0 here, so both failures come from this count, and the third load succeeds.
    sdk->FailNextLoads(2);
    for (int attempt = 0; attempt < 3; ++attempt) {
        sdk->Load(AdFormat::Rewarded, kRewardedUnit);
        sdk->Load(AdFormat::Rewarded, kRewardedUnit);  // one ad per unit: ignored while loading
        sdk->Update(1.0);
    }
    // Three lines for six calls to Load confirm that the repeated ones had no effect.
    EXPECT_EQ(tape->Take(),
              (Lines{"rewarded load failed 0123456789abcdef",
                     "rewarded load failed 0123456789abcdef", "rewarded loaded 0123456789abcdef"}));
    EXPECT_TRUE(sdk->IsReady(AdFormat::Rewarded, kRewardedUnit));
    // Readiness belongs to the format and the unit together, so the same unit in the other format
    // is not ready.
    EXPECT_FALSE(sdk->IsReady(AdFormat::Interstitial, kRewardedUnit));
}

TEST_F(AdSdkTest, RewardedShowRaisesItsEventsInOrder) {
    Make(Quick());
    sdk->Load(AdFormat::Rewarded, kRewardedUnit);
    sdk->Update(1.0);
    // Drops the loaded line, so the comparison below begins with the show.
    tape->Take();
    sdk->Show(AdFormat::Rewarded, kRewardedUnit);
    ASSERT_TRUE(sdk->placeholder());
    EXPECT_FALSE(sdk->IsReady(AdFormat::Rewarded, kRewardedUnit)) << "the ad is in use";
    // An update of no time still delivers what is waiting, here the display and its revenue, and
    // leaves the show at 0 seconds.
    sdk->Update(0.0);
    sdk->ClickPlaceholder();
    sdk->Update(1.0);
    EXPECT_EQ(sdk->placeholder()->elapsedSeconds, 1.0);
    sdk->Update(2.0);  // closes by itself after three seconds
    EXPECT_FALSE(sdk->placeholder());
    EXPECT_EQ(tape->Take(),
              (Lines{"rewarded displayed 0123456789abcdef", "rewarded revenue 0123456789abcdef",
                     "rewarded clicked 0123456789abcdef", "rewarded reward coins",
                     "rewarded hidden 0123456789abcdef"}));
    EXPECT_FALSE(sdk->IsReady(AdFormat::Rewarded, kRewardedUnit)) << "a shown ad must be reloaded";
}

TEST_F(AdSdkTest, InterstitialClosedByTheCallPaysNoReward) {
    Make(Quick());
    sdk->Load(AdFormat::Interstitial, kInterstitialUnit);
    sdk->Update(1.0);
    sdk->Show(AdFormat::Interstitial, kInterstitialUnit);
    sdk->Update(0.2);
    // Closes after 0.2 of the 3 seconds; the hidden event is delivered by the following update.
    sdk->ClosePlaceholder();
    sdk->Update(0.0);
    EXPECT_EQ(
        tape->Take(),
        (Lines{"interstitial loaded fedcba9876543210", "interstitial displayed fedcba9876543210",
               "interstitial revenue fedcba9876543210", "interstitial hidden fedcba9876543210"}));
}

TEST_F(AdSdkTest, EarlyCloseOfARewardedAdCanForfeitTheReward) {
    SimulatedAdSettings settings = Quick();
    // The reward now needs two seconds on screen. The ad below is closed after one, so it hides
    // without paying.
    settings.rewardAfterSeconds = 2.0;
    Make(settings);
    sdk->Load(AdFormat::Rewarded, kRewardedUnit);
    sdk->Update(1.0);
    sdk->Show(AdFormat::Rewarded, kRewardedUnit);
    sdk->Update(1.0);
    sdk->ClosePlaceholder();
    sdk->Update(0.0);
    const Lines lines = tape->Take();
    EXPECT_EQ(lines.back(), "rewarded hidden 0123456789abcdef");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "rewarded reward coins"), 0);
}

TEST_F(AdSdkTest, ShowsThatCannotHappenFailToDisplay) {
    Make(Quick());
    // The refusal is raised as an event and not as a return value, and it comes ahead of the loads
    // finished later.
    sdk->Show(AdFormat::Rewarded, kRewardedUnit);  // nothing loaded
    sdk->Load(AdFormat::Rewarded, kRewardedUnit);
    sdk->Load(AdFormat::Interstitial, kInterstitialUnit);
    sdk->Update(1.0);
    sdk->Show(AdFormat::Rewarded, kRewardedUnit);
    sdk->Show(AdFormat::Interstitial, kInterstitialUnit);  // the rewarded one covers the screen
    sdk->Update(0.0);
    EXPECT_EQ(tape->Take(),
              (Lines{"rewarded display failed The ad is not ready",
                     "rewarded loaded 0123456789abcdef", "interstitial loaded fedcba9876543210",
                     "rewarded displayed 0123456789abcdef", "rewarded revenue 0123456789abcdef",
                     "interstitial display failed Another ad is showing"}));
    // A refused show does not use up the ad, so the interstitial can still be shown without a new
    // load.
    EXPECT_TRUE(sdk->IsReady(AdFormat::Interstitial, kInterstitialUnit));
}

TEST_F(AdSdkTest, NothingHappensBeforeInitialization) {
    SimulatedAdSdk fresh(Quick());
    EventTape early(fresh);
    fresh.Load(AdFormat::Rewarded, kRewardedUnit);
    fresh.Initialize();  // no key: logged, refused
    // Ten times the initialization time, so a start that was merely slow would show. The early
    // load is answered with a failure and not kept for later.
    fresh.Update(5.0);
    EXPECT_FALSE(fresh.IsInitialized());
    EXPECT_EQ(early.Take(), Lines{"rewarded load failed 0123456789abcdef"});
}

TEST(AdSdkRetries, SeededFailuresRepeatAndHalfFail) {
    // The same seed fails the same loads, so a retry schedule can be tested exactly.
    auto outcomes = [](std::uint32_t seed) {
        SimulatedAdSettings settings = Quick(0.5f);
        settings.seed = seed;
        SimulatedAdSdk sdk(settings);
        sdk.SetSdkKey("key");
        sdk.Initialize();
        sdk.Update(0.5);
        std::string run;
        // The connection is kept in a variable because it ends with its holder; the same goes for
        // the one below.
        auto failed =
            sdk.events(AdFormat::Rewarded)
                .loadFailed.Connect([&](const std::string&, const AdError&) { run += 'F'; });
        auto loaded =
            sdk.events(AdFormat::Rewarded).loaded.Connect([&](const AdInfo&) { run += 'L'; });
        for (int i = 0; i < 200; ++i) {
            sdk.Load(AdFormat::Rewarded, kRewardedUnit);
            sdk.Update(1.0);
            if (sdk.IsReady(AdFormat::Rewarded, kRewardedUnit)) {
                // A loaded ad is shown and closed at once, so the unit is free and the next pass
                // makes a new load.
                sdk.Show(AdFormat::Rewarded, kRewardedUnit);
                sdk.ClosePlaceholder();
                sdk.Update(0.0);
            }
        }
        return run;
    };
    const std::string first = outcomes(42);
    EXPECT_EQ(first, outcomes(42));
    EXPECT_NE(first, outcomes(43));
    // At a rate of one half, 200 loads should fail about 100 times with a spread near 7, so the
    // limits of 70 and 130 are wide. The seed is fixed, so the number does not change between
    // runs.
    const auto failures = std::count(first.begin(), first.end(), 'F');
    EXPECT_GT(failures, 70);
    EXPECT_LT(failures, 130);
}

TEST(AdSystem, DeliversOnTheFrameOnRealTime) {
    World world;
    auto& system = world.System<AdSystem>();
    auto owned = std::make_unique<SimulatedAdSdk>(Quick());
    // The reference is taken before ownership moves to the system and still names the same SDK
    // afterwards.
    SimulatedAdSdk& sdk = *owned;
    system.Replace(std::move(owned));
    int loads = 0;
    auto loaded = sdk.events(AdFormat::Rewarded).loaded.Connect([&](const AdInfo&) { ++loads; });
    // Loading starts from inside the initialization event, so its second is counted from there.
    auto init = sdk.initialized().Connect([&] { sdk.Load(AdFormat::Rewarded, kRewardedUnit); });
    sdk.SetSdkKey("key");
    sdk.Initialize();
    world.clock().SetTimeScale(0.f);  // ads go on while the game is paused
    // Initialization takes two frames of 0.25 and the load four more, so the ad is due on the
    // sixth. After five frames there is none, and after seven there is one.
    for (int i = 0; i < 5; ++i)
        world.Step(0.25f);
    EXPECT_EQ(loads, 0);
    for (int i = 0; i < 2; ++i)
        world.Step(0.25f);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(sdk.IsReady(AdFormat::Rewarded, kRewardedUnit));
}

TEST(AdEvents, ListenersThatAreGoneHearNothing) {
    SimulatedAdSdk sdk(Quick());
    int heard = 0;
    {
        // The connection ends with this block, which is what empties the listener list checked
        // after it.
        auto connection = sdk.initialized().Connect([&] { ++heard; });
        EXPECT_TRUE(sdk.initialized().HasListeners());
    }
    EXPECT_FALSE(sdk.initialized().HasListeners());
    // A listener may drop another one during the same raise: that one is not called.
    ScopedConnection second;
    auto first = sdk.initialized().Connect([&] {
        ++heard;
        second.Reset();
    });
    second = sdk.initialized().Connect([&] { heard += 100; });
    sdk.SetSdkKey("key");
    sdk.Initialize();
    sdk.Update(1.0);
    // The first listener adds 1 and drops the second in time; had the second been called as well,
    // the sum would be 101.
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace hexisle
