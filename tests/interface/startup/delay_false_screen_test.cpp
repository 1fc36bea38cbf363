// Timed hiding: a fresh full wait from every showing, and none left over from an earlier one.
#include "interface/startup/delay_false_screen.hpp"

#include <gtest/gtest.h>

#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

constexpr float kFrame = 1.f / 60.f;

struct TimedHiding : ::testing::Test {
    World world;
    GameObject& screen = world.CreateObject("Hint");
    DelayFalseScreen& hiding = screen.AddComponent<DelayFalseScreen>();

    void Seconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame)
            world.Step(kFrame);
    }
};

TEST_F(TimedHiding, HidesAfterItsDelayAndWaitsInFullAfterAnEarlyHiding) {
    Seconds(4.9f);
    ASSERT_TRUE(screen.activeSelf());
    Seconds(0.2f);
    ASSERT_FALSE(screen.activeSelf());

    screen.SetActive(true);
    Seconds(2.f);
    screen.SetActive(false);  // hidden by other means before its time
    Seconds(1.f);
    screen.SetActive(true);
    Seconds(4.5f);
    EXPECT_TRUE(screen.activeSelf()) << "the earlier wait must not hide the new showing";
    Seconds(0.6f);
    EXPECT_FALSE(screen.activeSelf());
}

TEST_F(TimedHiding, ReEnablingOnlyTheComponentRestartsTheWait) {
    hiding.DelayTime = 2.f;
    Seconds(1.5f);
    hiding.SetEnabled(false);
    hiding.SetEnabled(true);
    Seconds(1.f);
    EXPECT_TRUE(screen.activeSelf()) << "the first wait was replaced";
    Seconds(1.1f);
    EXPECT_FALSE(screen.activeSelf());
}

}  // namespace
}  // namespace hexisle
