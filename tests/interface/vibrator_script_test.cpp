// The haptics switch: the first run, the stored switch and its picture, one pulse at a time, and
// the debug log.
#include "interface/vibrator_script.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/image.hpp"

namespace hexisle {
namespace {

// Replaces the haptics backend with one that records its requests, and compares that record with
// the script's flags, the stored setting and the picture. MakeSwitch creates the script and steps
// one frame, so a stored value has to be written before it is called. A pulse shows up as one
// request when it starts and a stop-all request when its time is over. Seconds moves the world in
// frames of 0.05 to reach that end.
constexpr float kFrame = 1.f / 20.f;
// Neither 0 nor 1, the two values the switch gives the picture, so any write to the alpha can be
// seen.
constexpr float kDesignerAlpha = 0.5f;

struct HapticsSwitch : ::testing::Test {
    World world;
    // A plain pointer that owns nothing; it is valid as long as the Haptics system keeps this
    // backend.
    RecordingHaptics* device = nullptr;
    Ref<Image> picture;

    HapticsSwitch() {
        world.MakeCurrent();
        auto recording = std::make_unique<RecordingHaptics>();
        // Taken before the move below, which leaves the unique pointer empty.
        device = recording.get();
        world.System<Haptics>().SetBackend(std::move(recording));
        picture = world.CreateObject("SwitchButton").AddComponent<Image>();
        picture->SetColor({0.2f, 0.4f, 0.6f, kDesignerAlpha});
    }
    SettingsStore& store() { return world.System<SettingsSystem>().store(); }
    VibratorScript& MakeSwitch() {
        auto& haptics = world.CreateObject("VibratorScript").AddComponent<VibratorScript>();
        // The picture is linked before the step, since the script may change it in its first
        // frame.
        haptics.ButtonHapImg = picture;
        world.Step(kFrame);
        return haptics;
    }
    void Seconds(float seconds) {
        // Adding a half rounds to the nearest frame, so 0.2 / 0.05 gives 4 frames even if the
        // quotient falls just short of 4.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            world.Step(kFrame);
    }
    int Pulses() const {
        int pulses = 0;
        // Stop-all requests share the list with pulses and must not be counted as such.
        for (const RecordingHaptics::Request& request : device->requests())
            pulses += request.stopAll ? 0 : 1;
        return pulses;
    }
};

TEST_F(HapticsSwitch, AFirstRunTurnsHapticsOnAndTheFirstRequestPulses) {
    ASSERT_FALSE(store().HasKey(VibratorScript::Key));
    VibratorScript& haptics = MakeSwitch();
    // The key is spelled out here, so a changed name, which would lose players' saved choice,
    // fails the test. The fallback of -1 sets a missing entry apart from a stored 0.
    EXPECT_EQ(store().GetInt("VIBRO", -1), 1);
    EXPECT_TRUE(haptics._hapticsOn());
    EXPECT_FLOAT_EQ(picture->color().w, kDesignerAlpha) << "the picture keeps its look";

    haptics.Vibrate(0.2f, HapticKind::MediumImpact);
    ASSERT_EQ(device->requests().size(), 1u);
    const HapticPulse& pulse = device->requests()[0].pulse;
    EXPECT_EQ(pulse.kind, HapticKind::MediumImpact);
    EXPECT_FLOAT_EQ(pulse.seconds, 0.2f);
    EXPECT_FALSE(pulse.fallBackToVibration);
    EXPECT_FALSE(pulse.gamepadRumble);
    EXPECT_TRUE(haptics.isVibrating);
    // Four frames cover the pulse exactly, and its stop must come within them.
    Seconds(0.2f);
    ASSERT_EQ(device->requests().size(), 2u);
    EXPECT_TRUE(device->requests()[1].stopAll);
    EXPECT_FALSE(haptics.isVibrating);
}

TEST_F(HapticsSwitch, ARequestDuringAPulseIsDropped) {
    VibratorScript& haptics = MakeSwitch();
    haptics.Vibrate(0.2f, HapticKind::MediumImpact);
    Seconds(0.1f);
    haptics.Vibrate(0.2f, HapticKind::MediumImpact);
    // Long enough for the rest of the first pulse and a whole second one, so a request that was
    // queued and not dropped would be counted.
    Seconds(0.5f);
    EXPECT_EQ(Pulses(), 1);
    haptics.Vibrate(0.2f, HapticKind::MediumImpact);
    EXPECT_EQ(Pulses(), 2) << "the next request after the pulse plays";
}

TEST_F(HapticsSwitch, OnlyAStoredOneMeansOnAndTheSwitchFlipsToTheOtherState) {
    struct Case {
        int stored;
        float alphaAtStart;
        int afterSwitch;
        float alphaAfterSwitch;
    };
    // The stored 2 is the odd case: the state is on only for 1, while the picture is dark only for
    // 0. It therefore reads as off with a lit picture, and the switch turns it to 1.
    for (const Case c : {Case{1, 1.f, 0, 0.f}, Case{0, 0.f, 1, 1.f}, Case{2, 1.f, 1, 1.f}}) {
        SCOPED_TRACE(c.stored);
        // Each case gets its own world and settings, so the value written by one switch does not
        // reach the next.
        World fresh;
        fresh.MakeCurrent();
        fresh.System<SettingsSystem>().store().SetInt(VibratorScript::Key, c.stored);
        Image& image = fresh.CreateObject("Button").AddComponent<Image>();
        image.SetColor({0.2f, 0.4f, 0.6f, kDesignerAlpha});
        auto& haptics = fresh.CreateObject("VibratorScript").AddComponent<VibratorScript>();
        haptics.ButtonHapImg = image;
        fresh.Step(kFrame);
        EXPECT_EQ(haptics._hapticsOn(), c.stored == 1);
        EXPECT_FLOAT_EQ(image.color().w, c.alphaAtStart) << "2 is not 0, so the picture is lit";
        EXPECT_FLOAT_EQ(image.color().x, 0.2f) << "only the alpha changes";

        haptics.SwitchHaptics();
        EXPECT_EQ(fresh.System<SettingsSystem>().store().GetInt(VibratorScript::Key),
                  c.afterSwitch);
        EXPECT_FLOAT_EQ(image.color().w, c.alphaAfterSwitch);
    }
}

TEST_F(HapticsSwitch, DebugLogsEveryRequestEvenWithHapticsOff) {
    store().SetInt(VibratorScript::Key, 0);
    VibratorScript& haptics = MakeSwitch();
    haptics.isDebug = true;
    // The capture begins after the script has started, so it holds only what Vibrate writes.
    LogCapture log;
    haptics.Vibrate(0.2f, HapticKind::MediumImpact);
    EXPECT_EQ(log.Messages(LogLevel::Info), std::vector<std::string>{"Vibrate"});
    EXPECT_EQ(Pulses(), 0);
}

}  // namespace
}  // namespace hexisle
