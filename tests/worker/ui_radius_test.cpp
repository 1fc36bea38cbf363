// The marker radius: shown exactly while the worker is within range on the ground, whatever the
// height.
#include <gtest/gtest.h>

#include "platform/scene/world.hpp"
#include "worker/ui_radius.hpp"
#include "world/character.hpp"

namespace hexisle {
namespace {

// Moves a worker around one spot of range 3 and steps the world after each move, expecting the
// spot's child marker to be switched on or off to match. The cases share one world and run in
// order, so the marker has to change both ways.
TEST(UiRadiusTest, TheMarkerFollowsTheGroundDistanceAndIgnoresHeight) {
    World world;
    world.MakeCurrent();
    Ref<GameObject> worker;
    Ref<GameObject> marker;
    {
        World::CreationBatch batch(world);
        worker = world.CreateObject("Worker");
        worker->SetTag(std::string(Character::kPlayerTag));
        GameObject& spot = world.CreateObject("Upgrade Spot");
        spot.transform().SetPosition({10.f, 0.f, 0.f});
        spot.AddComponent<UiRadius>().Range = 3.f;
        marker = world.CreateObject("Marker", &spot.transform());
        marker->SetActive(false);
    }
    struct Case {
        const char* name;
        glm::vec3 worker;
        bool shown;
    };
    const Case cases[] = {
        {"far away", {0.f, 0.f, 0.f}, false},
        {"2 below, within range on the ground", {12.f, -2.f, 1.f}, true},
        {"high above", {10.f, 50.f, 0.f}, true},
        {"on the edge", {13.f, 0.f, 0.f}, false},
        {"back out", {10.f, 0.f, 3.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        worker->transform().SetPosition(c.worker);
        world.Step(0.02f);
        EXPECT_EQ(marker->activeSelf(), c.shown);
    }
}

}  // namespace
}  // namespace hexisle
