// What each kind of tween does to its target: jumps, shakes, turns, single axes, colours, floats.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "tween_fixture.hpp"

namespace hexisle {
namespace {

using TweenMotion = TweenTest;

// Checks the values that each kind of tween writes on its way and where it lands. The tests start
// a tween on the shared object, step the world and read the transform or component back; values on
// the way are mostly compared with a tolerance, end values mostly exactly. The two components here
// are targets for the tweens that do not act on a transform.
struct Tinted : Component, ColorProperty {
    Color value = Colors::kWhite;
    [[nodiscard]] Color color() const noexcept override { return value; }
    void SetColor(Color color) noexcept override { value = color; }
};

struct Gauge : Component {
    float level = 2.f;
};

TEST_F(TweenMotion, JumpHopsOverAStraightLineAndLandsExactlyOnTarget) {
    transform.SetPosition({0.f, 1.f, 0.f});
    const glm::vec3 target(4.f, 1.f, -2.f);
    int landings = 0;
    // Two hops in 16 frames take eight each, with the peak four frames in. There the line has
    // covered a quarter of the way, x = 4 * 0.25 = 1 and z = -2 * 0.25 = -0.5, and the hop adds 2
    // to y = 1.
    tweens.Jump(transform, target, 2.f, 2, 1.f).SetEase(Ease::Linear).OnComplete([&] {
        ++landings;
    });

    Frames(4);  // middle of the first hop: its peak
    EXPECT_NEAR(transform.position().y, 1.f + 2.f, 1e-5f);
    EXPECT_NEAR(transform.position().x, 1.f, 1e-5f);
    EXPECT_NEAR(transform.position().z, -0.5f, 1e-5f);
    Frames(4);  // between the hops: back on the line
    EXPECT_NEAR(transform.position().y, 1.f, 1e-5f);
    Frames(4);
    EXPECT_NEAR(transform.position().y, 3.f, 1e-5f);
    Frames(4);
    EXPECT_EQ(transform.position(), target);
    EXPECT_EQ(landings, 1);
}

TEST_F(TweenMotion, JumpWithTheDefaultEasePeaksAtItsHeight) {
    tweens.Jump(transform, {3.f, 0.f, 0.f}, 5.f, 1, 0.33f);
    float highest = 0.f;
    // The ease shifts the peak in time: OutQuad is half way at 1 - sqrt(0.5), about 0.29 of 0.33 s
    // or 97 ms. Steps of 1 ms put a sample close enough to it for the tolerance, and 400 of them
    // run past the end.
    for (int frame = 0; frame < 400; ++frame) {
        world.Step(1.f / 1000.f);
        highest = std::max(highest, transform.position().y);
    }
    EXPECT_NEAR(highest, 5.f, 1e-3f);
    EXPECT_EQ(transform.position(), glm::vec3(3.f, 0.f, 0.f));
}

TEST_F(TweenMotion, ShakeSwingsWithinItsStrengthAndEndsWhereItStarted) {
    struct Case {
        const char* name;
        bool scale;
    };
    for (const Case c : {Case{"scale", true}, Case{"position", false}}) {
        SCOPED_TRACE(c.name);
        const glm::vec3 start = c.scale ? glm::vec3(1.f, 2.f, 1.f) : glm::vec3(5.f, 0.5f, -1.f);
        auto read = [&] { return c.scale ? transform.localScale() : transform.localPosition(); };
        if (c.scale)
            transform.SetLocalScale(start);
        else
            transform.SetLocalPosition(start);
        const glm::vec3 strength(0.1f, 0.f, 0.1f);  // a flat shake, as for a building holder
        if (c.scale)
            tweens.ShakeScale(transform, 0.5f, strength, 15, 90.f);
        else
            tweens.ShakePosition(transform, 0.5f, strength, 15, 90.f);

        float widest = 0.f;
        // 49 steps of 0.01 s stop just short of 0.5 s, so the samples are all taken during the
        // shake.
        for (int frame = 0; frame < 49; ++frame) {
            world.Step(0.01f);
            const glm::vec3 offset = read() - start;
            ASSERT_EQ(offset.y, 0.f);
            ASSERT_LE(std::abs(offset.x), 0.1f + 1e-6f);
            ASSERT_LE(std::abs(offset.z), 0.1f + 1e-6f);
            widest = std::max(widest, glm::length(offset));
        }
        // Rules out a shake that stays within its bounds by not moving at all.
        EXPECT_GT(widest, 0.03f);
        Frames(2);
        EXPECT_EQ(read(), start);
    }
}

TEST_F(TweenMotion, FullTurnTurnsTheWholeAngleWhereShortestStaysPut) {
    GameObject& other = world.CreateObject("Shortest");
    tweens.LocalRotate(transform, {0.f, 0.f, 360.f}, 1.f, RotateMode::FullTurn)
        .SetEase(Ease::Linear);
    tweens.LocalRotate(other.transform(), {0.f, 0.f, 360.f}, 1.f).SetEase(Ease::Linear);

    // Rotated vectors are compared instead of quaternions, since q and -q stand for the same
    // orientation.
    const glm::vec3 up(0.f, 1.f, 0.f);
    Frames(4);
    EXPECT_NEAR(glm::distance(transform.localRotation() * up, glm::vec3(-1.f, 0.f, 0.f)), 0.f,
                1e-5f);
    Frames(4);
    EXPECT_NEAR(glm::distance(transform.localRotation() * up, -up), 0.f, 1e-5f);
    EXPECT_NEAR(glm::distance(other.transform().localRotation() * up, up), 0.f, 1e-5f);
    Frames(8);
    EXPECT_NEAR(glm::distance(transform.localRotation() * up, up), 0.f, 1e-5f);
}

TEST_F(TweenMotion, EndlessFullTurnSpinsEvenly) {
    tweens.LocalRotate(transform, {360.f, 0.f, 0.f}, 2.f, RotateMode::FullTurn)
        .SetEase(Ease::Linear)
        .SetLoops(kEndlessLoops);
    const glm::vec3 forward(0.f, 0.f, 1.f);
    for (int turn = 0; turn < 3; ++turn) {
        Frames(8);  // a quarter turn about X takes forward to down
        EXPECT_NEAR(glm::distance(transform.localRotation() * forward, glm::vec3(0.f, -1.f, 0.f)),
                    0.f, 1e-5f);
        // A turn takes 32 frames, so 8 + 24 comes back to the seam between loops; a pause or drift
        // there would show in the next turn's quarter.
        Frames(24);
        EXPECT_NEAR(glm::distance(transform.localRotation() * forward, forward), 0.f, 1e-5f);
    }
}

TEST_F(TweenMotion, SingleAxisLeavesTheOtherAxesToOtherTweens) {
    transform.SetLocalPosition({0.f, 0.f, 7.f});
    tweens.LocalMoveX(transform, 300.f, 1.f);
    tweens.LocalMoveY(transform, -2.f, 0.5f);
    // The moves overlap for eight frames, then X runs on alone; y stays at -2 because the X move
    // does not write back the y it started with.
    Frames(16);
    EXPECT_EQ(transform.localPosition(), glm::vec3(300.f, -2.f, 7.f));
}

TEST_F(TweenMotion, FadeTouchesAlphaOnlyAndTintTheWholeColour) {
    Tinted& label = object.AddComponent<Tinted>();
    label.value = Color(0.2f, 0.4f, 0.6f, 1.f);
    tweens.Fade(label, 0.f, 0.5f);
    Frames(8);
    EXPECT_EQ(label.value, Color(0.2f, 0.4f, 0.6f, 0.f));

    tweens.Tint(label, Colors::kWhite, 0.5f).SetEase(Ease::Linear);
    Frames(4);
    // Half way from 0.2 to 1 is 0.6; alpha goes along, from the 0 left by the fade to 0.5.
    EXPECT_NEAR(label.value.x, 0.6f, 1e-6f);
    EXPECT_NEAR(label.value.w, 0.5f, 1e-6f);
}

TEST_F(TweenMotion, FloatTweensWriteAFieldOrCallASetter) {
    Gauge& gauge = object.AddComponent<Gauge>();
    tweens.Float(gauge, gauge.level, 10.f, 0.5f).SetEase(Ease::Linear);
    std::vector<float> seen;
    // The setter form has the component as its target but leaves level alone, which the other
    // tween takes to 2 + (10 - 2) * 0.5 = 6 by half time. The start value 1 is not reported to the
    // setter.
    tweens.Float(gauge, 1.f, 0.f, 0.25f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_FLOAT_EQ(gauge.level, 6.f);
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.f}));
    Frames(4);
    EXPECT_EQ(gauge.level, 10.f);
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace hexisle
