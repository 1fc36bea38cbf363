// The coin piece is drawn as the coin model, spinning about its upright axis in game time;
// other pieces show models of their own.
#include <gtest/gtest.h>

#include "content/resource_templates.hpp"
#include "content/small_island.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/model.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// The two prefabs are told apart by the model name on their mesh, then the spin is measured as the
// rotation added by one world step of known length. Each ASSERT guards something the next lines
// dereference or index into.
TEST(CoinPiece, ShowsTheCoinModelSpinningInGameTime) {
    const IslandData island = content_test::SmallIsland();
    const ResourceTemplates templates = MakeResourceTemplates(island, SceneSounds{});
    World world;
    const Prefab& coinTemplate = templates.byType[static_cast<std::size_t>(ResourceType::Coin)];
    const Prefab& wheatTemplate = templates.byType[static_cast<std::size_t>(ResourceType::Wheat)];
    ASSERT_FALSE(coinTemplate.IsEmpty());
    ASSERT_FALSE(wheatTemplate.IsEmpty());
    GameObject& coin = world.Instantiate(coinTemplate);
    const MeshRenderer* shown = coin.GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->mesh().shape, MeshShape::Model);
    EXPECT_EQ(shown->mesh().model->name, "Coin");
    const MeshRenderer* wheat =
        world.Instantiate(wheatTemplate).GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(wheat, nullptr);
    EXPECT_NE(wheat->mesh().model->name, "Coin");

    // The transform is held by reference while both rotations are copied out, so stepping the
    // world changes what look reads but leaves before untouched.
    const Transform& look = shown->transform();
    const glm::quat before = look.localRotation();
    world.Step(0.125f);
    const glm::quat after = look.localRotation();
    // Multiplying by the inverse leaves only the turn made during the step, whatever the starting
    // rotation was. 45 degrees in 0.125 s is 360 degrees per second, one full turn each second.
    const float turned = glm::degrees(glm::angle(after * glm::inverse(before)));
    EXPECT_NEAR(turned, 45.f, 1.f);
    // The angle alone would not reveal the direction. Comparing the axis with +Y fails for a
    // tilted axis and also for a spin the other way, whose axis would be -Y.
    EXPECT_NEAR(glm::length(glm::axis(after * glm::inverse(before)) - glm::vec3(0.f, 1.f, 0.f)),
                0.f, 1e-3f);
}

}  // namespace
}  // namespace hexisle
