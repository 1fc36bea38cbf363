// Decorative motion: the radial layout, axis pinning and the endless spin; and the per-object
// property block.
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "interface/effects/gpu_instancing_enabler.hpp"
#include "interface/effects/radial_menu.hpp"
#include "interface/effects/rotator.hpp"
#include "interface/effects/surface_founder.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Tests for four small decorative components, each run on a world of its own. Child buttons are
// spread on a circle when their menu is activated, a marker copies chosen coordinates of another
// object as frames pass, and a wheel turns with the time stepped. The last case needs no frame,
// since adding the component is enough to give the renderer its block. Positions are compared per
// axis within a small tolerance, because they come from sines, cosines and quaternions.
constexpr float kNear = 1e-4f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

TEST(RadialMenu, ActiveChildrenGoClockwiseFromTheTopAndInactiveOnesStay) {
    struct Case {
        std::vector<bool> active;
        std::vector<glm::vec3> expected;
    };
    const glm::vec3 kept{7.f, 7.f, 7.f};
    // With three active children the step is 120 degrees on a radius of 3, so the second one sits
    // at x = 3 * sin(120) = 2.598, which is this value, and y = 3 * cos(120) = -1.5.
    const float side = 3.f * std::sqrt(3.f) / 2.f;
    const Case cases[] = {
        {{true, true, true, true},
         {{0.f, 3.f, 0.f}, {3.f, 0.f, 0.f}, {0.f, -3.f, 0.f}, {-3.f, 0.f, 0.f}}},
        {{true, false, true, true},
         {{0.f, 3.f, 0.f}, kept, {side, -1.5f, 0.f}, {-side, -1.5f, 0.f}}},
    };
    for (const Case& c : cases) {
        World world;
        world.MakeCurrent();
        GameObject& menu = world.CreateObject("Menu");
        // The menu stays inactive while its buttons are added, so the layout happens at the
        // activation below and finds every child in its final state. No frame is stepped before
        // the checks.
        menu.SetActive(false);
        auto& radial = menu.AddComponent<RadialMenu>();
        for (bool active : c.active) {
            GameObject& button = world.CreateObject("Button", &menu.transform());
            button.transform().SetLocalPosition(kept);
            button.SetActive(active);
        }
        menu.SetActive(true);
        // Inactive children count here too: the second case has three visible buttons but still
        // expects 4.
        EXPECT_EQ(radial.countChild, static_cast<std::int32_t>(c.active.size()));
        ASSERT_EQ(radial.butt.size(), c.active.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectNear(menu.transform().children()[i]->localPosition(), c.expected[i]);
        }
    }
}

TEST(SurfaceFounder, OnlyTheChosenAxesFollowTheSurface) {
    World world;
    world.MakeCurrent();
    GameObject& surface = world.CreateObject("Surface");
    surface.transform().SetPosition({10.f, 20.f, 30.f});
    GameObject& marker = world.CreateObject("Marker");
    marker.transform().SetPosition({1.f, 2.f, 3.f});
    auto& pin = marker.AddComponent<SurfaceFounder>();
    pin.y = true;
    pin.surfaceObject = surface;
    world.Step(0.02f);
    // Only y was chosen, so the marker takes 20 from the surface and keeps its own x of 1 and z of
    // 3.
    ExpectNear(marker.transform().position(), {1.f, 20.f, 3.f});
    surface.transform().SetPosition({0.f, -5.f, 0.f});
    world.Step(0.02f);
    ExpectNear(marker.transform().position(), {1.f, -5.f, 3.f});
}

TEST(Rotator, TurnsOnceAboutXEveryTwoSecondsEvenly) {
    World world;
    world.MakeCurrent();
    GameObject& wheel = world.CreateObject("Wheel");
    wheel.AddComponent<Rotator>();
    // Where the wheel's up points after a turn of `degrees` about X.
    const auto upAfter = [](float degrees) {
        const float radians = glm::radians(degrees);
        return glm::vec3(0.f, std::cos(radians), std::sin(radians));
    };
    struct Case {
        int frames;  // of 0.05 s, since the last case
        float degrees;
    };
    // The angles add up across cases: 10 frames are 0.5 s or 90 degrees, 10 more reach 180, and 30
    // more add 270, which makes 450 and so points the same way as 90.
    for (const Case c : {Case{10, 90.f}, Case{10, 180.f}, Case{30, 90.f}}) {
        SCOPED_TRACE(c.degrees);
        for (int i = 0; i < c.frames; ++i)
            world.Step(0.05f);
        const glm::vec3 up = wheel.transform().localRotation() * glm::vec3(0.f, 1.f, 0.f);
        ExpectNear(up, upAfter(c.degrees));
    }
}

TEST(GpuInstancingEnabler, GivesTheRendererAnEmptyBlockOfItsOwn) {
    World world;
    world.MakeCurrent();
    GameObject& rock = world.CreateObject("Rock");
    auto& renderer = rock.AddComponent<MeshRenderer>();
    // Without this check a renderer that had a block from the start would pass as well.
    ASSERT_FALSE(renderer.propertyBlock());
    rock.AddComponent<GpuInstancingEnabler>();
    ASSERT_TRUE(renderer.propertyBlock());
    EXPECT_TRUE(renderer.propertyBlock()->empty());
}

}  // namespace
}  // namespace hexisle
