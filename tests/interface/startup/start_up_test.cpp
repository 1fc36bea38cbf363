// The start scene from launch to play: the game scene brought in after 1 s, the "Loading" text
// cycle and the screen's end after 5 s, the first run's consent holding the clock, the stored
// consent on later runs, and the rating prompt shown by the region "MEN".
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/game_scene.hpp"
#include "content/start_scene.hpp"
#include "interface/startup/game_manager.hpp"
#include "interface/startup/privacy_policy_page.hpp"
#include "interface/startup/privacy_policy_window.hpp"
#include "interface/store_page.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "world/states.hpp"

namespace hexisle {
namespace {

// Follows the start scene from launch to play in a world whose game scene is a single placeholder
// object. A test sets up the rig, may store a consent value, then launches and steps fixed frames
// to just before or after the moment of interest. Objects are looked up by path, so what is found
// stands for what is on screen, and taps go through the real buttons. Settings, launches and the
// game clock are read back to see what a tap changed. The stored consent has to be in place before
// Launch(), as it decides whether the window opens and stops the clock.
constexpr float kFrame = 1.f / 60.f;
constexpr std::string_view kStandInName = "StandInGame";

// A world with the start scene and a one-object stand-in for the game scene.
struct StartRig {
    World world;
    RecordingProcessLauncher* launcher = nullptr;

    // Passing false leaves the game scene index unregistered, so the load fails. The store
    // defaults to a fresh one in memory, which keeps consent from leaking between tests.
    explicit StartRig(bool withGameScene = true,
                      std::unique_ptr<SettingsStore> store = SettingsStore::InMemory()) {
        world.MakeCurrent();
        // Replaced before any scene is loaded, so the start scene reads consent from this store
        // and no other.
        world.System<SettingsSystem>().Replace(std::move(store));
        auto recording = std::make_unique<RecordingProcessLauncher>();
        launcher = recording.get();
        world.System<UrlOpener>().SetLauncher(std::move(recording));
        RegisterStartScene(world);
        if (withGameScene)
            world.RegisterScene(kGameSceneIndex, "StandIn", [](World& into, Scene&) {
                into.CreateObject(std::string(kStandInName));
            });
    }

    void Launch() { world.LoadSceneNow(kStartSceneIndex); }
    void Seconds(float seconds) {
        // Rounds to whole frames, so 0.9 s is 54 steps; plain truncation could lose a frame when
        // the division falls just short.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame)
            world.Step(kFrame);
    }
    [[nodiscard]] SettingsStore& store() { return world.System<SettingsSystem>().store(); }
    // Relies on Find passing over inactive objects: a canvas that is switched off counts as not
    // shown although its scene is still loaded.
    [[nodiscard]] bool Shows(std::string_view path) const { return world.Find(path) != nullptr; }
    // Gives an empty string when the label is not found, so a loading screen that has gone reads
    // as no text rather than a crash.
    [[nodiscard]] std::string LoadingText() const {
        GameObject* label = world.Find(kLoadingTextPath);
        return label ? label->GetComponent<Text>()->text() : std::string();
    }
    // False when the button is not on screen or the tap did not count.
    bool Tap(std::string_view path) {
        GameObject* object = world.Find(path);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        return button && button->Click();
    }
};

TEST(StartUp, TheGameSceneComesInBesideTheStartSceneAfterOneSecond) {
    StartRig rig;
    rig.Launch();
    rig.Seconds(0.9f);
    EXPECT_EQ(rig.world.FindScene(kGameSceneIndex), nullptr);
    EXPECT_TRUE(rig.Shows(kStartCanvasName));
    EXPECT_TRUE(rig.Shows(kStartCameraName));

    // 54 and 12 frames make 66, or 1.1 s, so the two groups of checks lie on either side of the
    // one-second load.
    rig.Seconds(0.2f);
    ASSERT_NE(rig.world.FindScene(kGameSceneIndex), nullptr);
    EXPECT_NE(rig.world.FindScene(kStartSceneIndex), nullptr) << "loaded beside, not instead";
    EXPECT_TRUE(rig.Shows(kStandInName));
    EXPECT_FALSE(rig.Shows(kStartCanvasName)) << "switched off once the load is done";
    EXPECT_FALSE(rig.Shows(kStartCameraName));
    EXPECT_TRUE(rig.Shows(kLoadScreenPath)) << "the loading screen keeps covering the game";
    ASSERT_NE(GameManager::instance(), nullptr);
    EXPECT_EQ(GameManager::instance()->scenesLoading.size(), 1u);
}

TEST(StartUp, AFailedGameSceneLoadLeavesTheStartCameraAndInterfaceOn) {
    StartRig rig(false);
    const LogCapture log;
    rig.Launch();
    // Twice the delay before the load, so the failure has happened by now. The start canvas and
    // camera are switched off only when a load completes; with none, the player keeps a picture.
    rig.Seconds(2.f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the engine reports the unknown scene";
    EXPECT_TRUE(rig.Shows(kStartCanvasName));
    EXPECT_TRUE(rig.Shows(kStartCameraName));
}

TEST(StartUp, TheLoadingTextStepsOnceASecondAndTheScreenGoesAfterFive) {
    StartRig rig;
    // With consent stored, the window stays shut when the loading screen goes, and the clock is
    // still at 1 at the end of the test.
    rig.store().SetInt(PrivacyPolicyWindow::kPrivacyKey, 1);
    rig.Launch();
    rig.world.Step(kFrame);
    EXPECT_EQ(rig.LoadingText(), "Loading.");
    struct Step {
        float until;  // seconds since launch, half-way between two changes
        const char* text;
    };
    // The text changes at 1, 2, 3 and 4 s through one, two and three dots and back to one.
    // Sampling half-way between changes keeps a frame of drift from mattering.
    constexpr Step kSteps[] = {{0.5f, "Loading."},
                               {1.5f, "Loading.."},
                               {2.5f, "Loading..."},
                               {3.5f, "Loading."},
                               {4.5f, "Loading.."}};
    // One frame has already been stepped above, so the first wait is 0.5 s less that frame: 29
    // more steps, 30 in all.
    float elapsed = kFrame;
    for (const Step& step : kSteps) {
        rig.Seconds(step.until - elapsed);
        elapsed = step.until;
        EXPECT_EQ(rig.LoadingText(), step.text) << "at " << step.until << " s";
    }
    rig.Seconds(1.f);
    EXPECT_FALSE(rig.Shows(kLoadScreenPath));
    EXPECT_FALSE(rig.Shows(kPrivacyWindowPath)) << "consent was stored";
    EXPECT_EQ(rig.world.clock().timeScale(), 1.f);
}

TEST(StartUp, TheFirstRunHoldsTheClockUntilTheConsentIsAccepted) {
    StartRig rig;
    rig.Launch();
    // Half a second short of the loading screen's end; the next second carries the run past it to
    // 5.5 s.
    rig.Seconds(4.5f);
    EXPECT_FALSE(rig.Shows(kPrivacyWindowPath)) << "not before the loading screen goes";
    rig.Seconds(1.f);
    ASSERT_TRUE(rig.Shows(kPrivacyWindowPath));
    EXPECT_EQ(rig.world.clock().timeScale(), 0.f);
    // This is the game clock, which the time scale of 0 stops. Stepping frames goes on, so the
    // value must stay exactly equal after another 600 steps.
    const double held = rig.world.clock().time();
    rig.Seconds(10.f);
    EXPECT_EQ(rig.world.clock().time(), held) << "the game stands still";

    EXPECT_TRUE(rig.Tap(kPrivacyPolicyButtonPath));
    ASSERT_EQ(rig.launcher->launches().size(), 1u);
    EXPECT_EQ(rig.launcher->launches()[0].back(), PrivacyPolicyAddress());
    EXPECT_TRUE(rig.Shows(kPrivacyWindowPath)) << "reading the policy is no consent";
    // Opening the policy must not write the key at all, or the next run could take it for consent.
    EXPECT_FALSE(rig.store().HasKey(PrivacyPolicyWindow::kPrivacyKey));

    EXPECT_TRUE(rig.Tap(kPrivacyAcceptButtonPath));
    EXPECT_EQ(rig.store().GetInt(PrivacyPolicyWindow::kPrivacyKey), 1);
    EXPECT_FALSE(rig.Shows(kPrivacyWindowPath));
    EXPECT_EQ(rig.world.clock().timeScale(), 1.f);
    rig.Seconds(1.f);
    // One second was stepped; asking for 0.9 leaves room for a few frames around the moment the
    // clock starts again.
    EXPECT_GT(rig.world.clock().time(), held + 0.9);
}

TEST(StartUp, OnlyAnAbsentOrZeroConsentOpensTheWindow) {
    struct Case {
        // An optional keeps a key that was never written apart from one that holds 0; both ask,
        // but by different routes.
        std::optional<int> stored;
        bool asks;
    };
    // The test is for zero, not for 1: 2 and -1 also count as consent given.
    constexpr Case kCases[] = {
        {std::nullopt, true}, {0, true}, {1, false}, {2, false}, {-1, false}};
    for (const Case& c : kCases) {
        // A new rig for each case, so neither the stored value nor a stopped clock carries over.
        StartRig rig;
        if (c.stored)
            rig.store().SetInt(PrivacyPolicyWindow::kPrivacyKey, *c.stored);
        rig.Launch();
        rig.Seconds(5.5f);
        const std::string stored = c.stored ? std::to_string(*c.stored) : "absent";
        EXPECT_EQ(rig.Shows(kPrivacyWindowPath), c.asks) << "stored " << stored;
        EXPECT_EQ(rig.world.clock().timeScale(), c.asks ? 0.f : 1.f) << "stored " << stored;
    }
}

TEST(StartUp, TheConsentOfOneRunIsRememberedByTheNext) {
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / "hexisle_start_up_consent.db";
    // A file left by an interrupted run would already hold consent, and the window the first run
    // waits for would not open.
    std::filesystem::remove(file);
    {
        // The inner scope ends the first run completely, with its world quit and its rig
        // destroyed, before the second one opens the same file.
        StartRig first(true, SettingsStore::Open(file));
        first.Launch();
        first.Seconds(5.5f);
        ASSERT_TRUE(first.Tap(kPrivacyAcceptButtonPath));
        first.world.Quit();
    }
    StartRig next(true, SettingsStore::Open(file));
    next.Launch();
    next.Seconds(5.5f);
    EXPECT_FALSE(next.Shows(kPrivacyWindowPath));
    EXPECT_EQ(next.world.clock().timeScale(), 1.f);
    std::filesystem::remove(file);
}

TEST(StartUp, TheRegionMenShowsTheRatingPromptWhoseButtonsOpenTheStoreAndClose) {
    StartRig rig;
    // Without stored consent the privacy window would be due at 5 s and could stop the clock;
    // storing it leaves the rating prompt as the one window in play.
    rig.store().SetInt(PrivacyPolicyWindow::kPrivacyKey, 1);
    rig.Launch();
    rig.Seconds(1.5f);
    // The prompt belongs to the start scene, since the placeholder game scene holds a single plain
    // object.
    ASSERT_FALSE(rig.Shows(kRateButtonPath)) << "hidden at start";

    // Makes a bare region whose object and stateName carry the same name. The name has to be set
    // before OpenMe(), which decides by it whether to ask for a rating.
    auto region = [&](const char* name) -> States& {
        auto& states = rig.world.CreateObject(name).AddComponent<States>();
        states.stateName = name;
        return states;
    };
    region("Farmland").OpenMe();
    EXPECT_FALSE(rig.Shows(kRateButtonPath)) << "only MEN asks for a rating";
    region("MEN").OpenMe();
    ASSERT_TRUE(rig.Shows(kRateButtonPath));

    EXPECT_TRUE(rig.Tap(kRateButtonPath));
    ASSERT_EQ(rig.launcher->launches().size(), 1u);
    // The expected link is built from the current package identifier, so the check holds even when
    // the environment sets another one.
    EXPECT_EQ(rig.launcher->launches()[0].back(), StorePageLink(PackageIdentifier()));
    EXPECT_TRUE(rig.Shows(kRateButtonPath)) << "rating leaves the prompt open";
    EXPECT_TRUE(rig.Tap(kRateCloseButtonPath));
    EXPECT_FALSE(rig.Shows(kRateButtonPath));
}

}  // namespace
}  // namespace hexisle
