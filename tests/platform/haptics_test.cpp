// Haptics: pulses and stops reach the backend as asked; bad durations are logged.
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/haptics.hpp"

namespace hexisle {
namespace {

// Puts a RecordingHaptics behind a world's Haptics service and reads back the requests it
// received. Each Play and each StopAll becomes one entry in call order, with stopAll telling the
// two apart. Quitting the world adds a stop of its own.
struct HapticsTest : ::testing::Test {
    World world;
    // Bound from `world`, so it has to be declared after it: members are initialised in
    // declaration order.
    Haptics& haptics = world.System<Haptics>();
    RecordingHaptics* recording = nullptr;

    HapticsTest() {
        auto backend = std::make_unique<RecordingHaptics>();
        // Taken before the move, which leaves `backend` empty. The service owns the recorder from
        // then on, and this pointer is good only while the service keeps it.
        recording = backend.get();
        haptics.SetBackend(std::move(backend));
    }
};

TEST_F(HapticsTest, PulsesAndStopsAreRecordedInOrder) {
    haptics.Play({HapticKind::MediumImpact, 0.2f});
    haptics.StopAll();
    haptics.Play({HapticKind::MediumImpact, 0.1f});
    const auto& requests = recording->requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_FALSE(requests[0].stopAll);
    EXPECT_EQ(requests[0].pulse.kind, HapticKind::MediumImpact);
    EXPECT_EQ(requests[0].pulse.seconds, 0.2f);
    EXPECT_FALSE(requests[0].pulse.fallBackToVibration);
    EXPECT_FALSE(requests[0].pulse.gamepadRumble);
    EXPECT_TRUE(requests[1].stopAll);
    EXPECT_EQ(requests[2].pulse.seconds, 0.1f);
    EXPECT_EQ(ToString(requests[2].pulse.kind), "MediumImpact");
}

TEST_F(HapticsTest, BadDurationIsLoggedAndPlayedAsZero) {
    LogCapture log;
    haptics.Play({HapticKind::HeavyImpact, -1.f});
    ASSERT_EQ(recording->requests().size(), 1u);
    // The pulse is not dropped: -1 seconds arrives as 0, and one warning is logged.
    EXPECT_EQ(recording->requests()[0].pulse.seconds, 0.f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(HapticsTest, QuittingStopsWhatStillRuns) {
    haptics.Play({});
    world.Quit();
    ASSERT_EQ(recording->requests().size(), 2u);
    EXPECT_TRUE(recording->requests().back().stopAll);
}

}  // namespace
}  // namespace hexisle
