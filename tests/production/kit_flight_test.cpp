// Kit flights: stacking at the kit point, riding along with the worker, and the slower hop.
#include "production/mini_move_to_ability.hpp"

#include <gtest/gtest.h>

#include "fixture/production_fixture.hpp"

namespace hexisle {
namespace {

using production_test::ProductionFixture;

// Sends one kit to a point attached to the worker, then moves the worker to see whether the kit
// goes along. The hop is checked shortly before and shortly after its expected end, and then the
// landing place and the new parent are compared.
TEST(KitFlight, TheFirstKitLandsAFifthOfAUnitAboveTheKitPointAndRidesWithTheWorker) {
    ProductionFixture scene;
    GameObject& kitPoint = scene.world.CreateObject("KitPoint", &scene.worker->transform());
    kitPoint.transform().SetLocalPosition({0.f, 1.f, 0.f});
    GameObject* kitObject = nullptr;
    {
        World::CreationBatch batch(scene.world);
        kitObject = &scene.world.CreateObject("Kit");
        kitObject->AddComponent<Item>().buildType = BuildType::Converter;
        kitObject->AddComponent<SphereCollider>();
        kitObject->AddComponent<MiniMoveToAbility>();
    }
    scene.Frames(1);
    auto& hop = *kitObject->GetComponent<MiniMoveToAbility>();
    hop.MoveTo(kitPoint.transform(), 1, nullptr, false, true);
    EXPECT_FALSE(kitObject->GetComponent<SphereCollider>()->enabled()) << "animated: no collider";
    // At 10 units per second the hop takes 2 s, so the kit is still flying at 1.5 s and has landed
    // by 2.1 s.
    scene.Seconds(1.5f);
    EXPECT_TRUE(hop.IsFlying()) << "20 units at 10 per second";
    scene.Seconds(0.6f);
    ASSERT_FALSE(hop.IsFlying());
    const glm::vec3 expected = kitPoint.transform().position() + glm::vec3(0.f, 0.2f, 0.f);
    EXPECT_NEAR(glm::distance(kitObject->transform().position(), expected), 0.f, 1e-4f);
    EXPECT_EQ(kitObject->transform().parent(), &kitPoint.transform());

    // No frame runs after this move: the kit follows at once because its position now derives from
    // its parent.
    scene.worker->transform().Translate({0.f, 0.f, 3.f});
    EXPECT_NEAR(
        glm::distance(kitObject->transform().position(), expected + glm::vec3(0.f, 0.f, 3.f)), 0.f,
        1e-4f);
}

}  // namespace
}  // namespace hexisle
