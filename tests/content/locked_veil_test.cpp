// The cloud over locked regions: over every hidden hex while its region is locked, gone from
// the hexes of a region once it opens.
#include <gtest/gtest.h>

#include <string>

#include "content/hex_prefab.hpp"
#include "content/scene_rig.hpp"
#include "content/small_island.hpp"
#include "platform/display/enabled_set.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "world/check_state_ability.hpp"

namespace hexisle::content_test {
namespace {

constexpr const char* kVeilMaterial = "Veil";

// The drawn veils that stand over `hex`, above the open tiles' tops.
int VeilsOver(SceneRig& rig, const Hex& hex) {
    const glm::vec3 at = hex.transform().position();
    int count = 0;
    for (const MeshRenderer* renderer : rig.world.System<EnabledSet<MeshRenderer>>().Members()) {
        if (!renderer->IsDrawn() || renderer->material() != kVeilMaterial)
            continue;
        const glm::vec3 veil = renderer->transform().position();
        if (glm::distance(glm::vec2(veil.x, veil.z), glm::vec2(at.x, at.z)) < 0.01f &&
            veil.y >= kHexGroundHeight)
            ++count;
    }
    return count;
}

TEST(LockedVeil, CoversEveryHiddenHexUntilItsRegionOpens) {
    SceneRig rig(SmallIsland());
    rig.StartUp();
    ASSERT_EQ(rig.hex("Forest/Woods").hexState, HexState::Hided);
    EXPECT_EQ(VeilsOver(rig, rig.hex("Forest/Woods")), 1);
    for (const char* open : {"Meadow/Home", "Meadow/Farm", "Meadow/Mill", "Rock"})
        EXPECT_EQ(VeilsOver(rig, rig.hex(open)), 0) << open;

    // Buying the rest of the Meadow opens the Forest after the camera's flight.
    rig.object("Island/Meadow/Farm").GetComponent<CheckStateAbility>()->ChangeState(HexState::Open);
    rig.Seconds(0.5f);
    rig.object("Island/Meadow/Mill").GetComponent<CheckStateAbility>()->ChangeState(HexState::Open);
    rig.Seconds(5.f);
    ASSERT_NE(rig.hex("Forest/Woods").hexState, HexState::Hided);
    EXPECT_EQ(VeilsOver(rig, rig.hex("Forest/Woods")), 0);
}

}  // namespace
}  // namespace hexisle::content_test
