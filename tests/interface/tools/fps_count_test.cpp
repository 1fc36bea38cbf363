// The frame-rate readout: real frame time, whatever the clock's scale, and a frame of no time.
#include "interface/tools/fps_count.hpp"

#include <gtest/gtest.h>

#include "platform/display/screen.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {
namespace {

TEST(FPScount, ReadsTheRealFrameTimeAndKeepsTheLastFigureOverAnEmptyFrame) {
    World world;
    world.MakeCurrent();
    auto& counter = world.CreateObject("FPS").AddComponent<FPScount>();
    counter.fpsText = world.CreateObject("Label").AddComponent<Text>();
    world.Step(0.02f);
    EXPECT_EQ(world.System<Screen>().targetFrameRate(), FPScount::kTargetFrameRate);
    EXPECT_EQ(counter.fps, 50);
    EXPECT_EQ(counter.fpsText->text(), "50");

    world.clock().SetTimeScale(0.f);
    world.Step(0.03f);
    EXPECT_EQ(counter.fps, 33) << "cut, on real time";
    world.Step(0.f);
    EXPECT_EQ(counter.fpsText->text(), "33");
}

}  // namespace
}  // namespace hexisle
