// The window's frame pacing: rates by activity and deadlines on one grid from the first frame.
#include "desktop/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace hexisle {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, RatesFollowTheWindowsActivity) {
    struct Case {
        WindowActivity activity;
        int target;
        int rate;
    };
    const Case cases[] = {
        {WindowActivity::Focused, -1, FramePacer::kDefaultFrameRate},
        {WindowActivity::Focused, 144, 144},
        {WindowActivity::Unfocused, -1, FramePacer::kUnfocusedFrameRate},
        {WindowActivity::Unfocused, 10, 10},
        {WindowActivity::Hidden, 60, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramePacer::FrameRate(c.activity, c.target), c.rate)
            << static_cast<int>(c.activity) << " at " << c.target;
}

TEST(FramePacer, DeadlinesKeepToTheFirstFramesGridAndAStallStartsItAgain) {
    const FramePacer::Clock::time_point first{};
    FramePacer pacer;
    pacer.Restart(first);
    // A quick first frame waits for its period like every other: no burst at the start.
    EXPECT_EQ(pacer.Next(first + 1ms, 50), first + 20ms);
    // A frame that ran a little long keeps the grid, so the rate holds on average.
    EXPECT_EQ(pacer.Next(first + 25ms, 50), first + 40ms);
    // Far behind: the grid starts again from now instead of drawing the missed frames at once.
    EXPECT_EQ(pacer.Next(first + 200ms, 50), first + 200ms);
    EXPECT_EQ(pacer.Next(first + 201ms, 50), first + 220ms);
}

}  // namespace
}  // namespace hexisle
