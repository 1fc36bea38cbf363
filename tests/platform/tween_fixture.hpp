// Shared set-up of the tween tests: a world, one target object and a frame stepper.
#pragma once

#include <gtest/gtest.h>

#include "platform/scene/world.hpp"
#include "platform/tween/tweens.hpp"

namespace hexisle {

// Frames of 1/16 s add up exactly, so "after N frames" means exactly N/16 s of tween time.
inline constexpr float kFrame = 1.f / 16.f;

class TweenTest : public ::testing::Test {
  protected:
    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i)
            world.Step(seconds);
    }

    World world;
    Tweens tweens = Tweens::Of(world);
    GameObject& object = world.CreateObject("Target");
    Transform& transform = object.transform();
};

}  // namespace hexisle
