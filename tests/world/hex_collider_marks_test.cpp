// The collider marks answer what a search of the collider's object would: many tiles with
// removals in between, colliders and markers added late, and slots reused by new colliders.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"
#include "world/hex.hpp"
#include "world/hex_collider_marks.hpp"
#include "world/mesh_collider_ability.hpp"

namespace hexisle {
namespace {

class HexColliderMarksTest : public ::testing::Test {
  protected:
    struct Tile {
        Hex* hex;
        GameObject* ground;
        Collider* collider;
    };

    HexColliderMarksTest() { world.MakeCurrent(); }

    // A hex whose marked ground is built with it, as the scene builds hexes.
    Tile AddTile(const std::string& name) {
        World::CreationBatch batch(world);
        GameObject& root = world.CreateObject(name);
        Hex& hex = root.AddComponent<Hex>();
        GameObject& ground = world.CreateObject("Ground", &root.transform());
        Collider& collider = ground.AddComponent<SphereCollider>();
        ground.AddComponent<MeshColliderAbility>();
        return {&hex, &ground, &collider};
    }
    [[nodiscard]] Hex* Marked(const Collider& collider) {
        const Ref<Hex>* hex = world.System<HexColliderMarks>().Find(collider);
        return hex ? hex->get() : nullptr;
    }

    World world;
};

TEST_F(HexColliderMarksTest, EveryTileStaysFoundWhileOthersAreTakenOut) {
    std::vector<Tile> tiles;
    for (int i = 0; i < 300; ++i)
        tiles.push_back(AddTile("Hex" + std::to_string(i)));
    ASSERT_EQ(world.System<HexColliderMarks>().size(), tiles.size());
    // Removals between neighbours in the table: what stays must still be reached.
    for (std::size_t i = 0; i < tiles.size(); i += 3)
        world.DestroyImmediate(*tiles[i].ground->GetComponent<MeshColliderAbility>());
    for (std::size_t i = 0; i < tiles.size(); ++i)
        EXPECT_EQ(Marked(*tiles[i].collider), i % 3 == 0 ? nullptr : tiles[i].hex) << i;
    EXPECT_EQ(world.System<HexColliderMarks>().size(), 200u);

    world.DestroyImmediate(*tiles[1].hex);
    EXPECT_EQ(world.System<HexColliderMarks>().Find(*tiles[1].collider), nullptr)
        << "a destroyed hex takes its marks with it";
    EXPECT_EQ(Marked(*tiles[2].collider), tiles[2].hex);
}

TEST_F(HexColliderMarksTest, OnlyTheFirstMarkerOfAnObjectMarksTheCollidersItHadThen) {
    const Tile tile = AddTile("Hex");
    const Tile other = AddTile("Other");
    Collider& late = tile.ground->AddComponent<SphereCollider>();
    EXPECT_EQ(world.System<HexColliderMarks>().Find(late), nullptr)
        << "added after the marker: found the long way";

    // A second marker on the same object marks nothing, so taking it out leaves the first's.
    auto* extra = &tile.ground->AddComponent<MeshColliderAbility>();
    world.DestroyImmediate(*extra);
    EXPECT_EQ(Marked(*tile.collider), tile.hex);
    EXPECT_EQ(Marked(*other.collider), other.hex);
}

TEST_F(HexColliderMarksTest, ANewColliderInAFreedSlotIsNotTakenForTheOldOne) {
    const Tile tile = AddTile("Hex");
    GameObject& elsewhere = world.CreateObject("Elsewhere");
    const ObjectId old = tile.collider->id();
    world.DestroyImmediate(*tile.collider);
    const Collider& fresh = elsewhere.AddComponent<SphereCollider>();
    ASSERT_EQ(fresh.id().index, old.index) << "the registry hands the freed slot out again";
    EXPECT_EQ(world.System<HexColliderMarks>().Find(fresh), nullptr);
}

// Colliders that go before their markers leave places that only a sweep can take back: the tiles
// made after many such losses, and those marked before them, are all answered right.
TEST_F(HexColliderMarksTest, PlacesOfCollidersThatWentFirstAreReusedWithoutMixingTilesUp) {
    std::vector<Tile> tiles;
    for (int i = 0; i < 200; ++i)
        tiles.push_back(AddTile("Hex" + std::to_string(i)));
    for (std::size_t i = 0; i < tiles.size(); i += 2) {
        world.DestroyImmediate(*tiles[i].collider);
        world.DestroyImmediate(*tiles[i].ground->GetComponent<MeshColliderAbility>());
    }
    EXPECT_EQ(world.System<HexColliderMarks>().size(), 100u);
    for (int i = 0; i < 150; ++i)
        tiles.push_back(AddTile("Later" + std::to_string(i)));
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (i >= 200 || i % 2 == 1) {
            EXPECT_EQ(Marked(*tiles[i].collider), tiles[i].hex) << i;
        }
    }
    EXPECT_EQ(world.System<HexColliderMarks>().size(), 250u);
}

}  // namespace
}  // namespace hexisle
