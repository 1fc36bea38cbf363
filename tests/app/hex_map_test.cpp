// Tests of the bot's map of the island: cells from positions, neighbours, and walkable paths.
#include "app/hex_map.hpp"

#include <gtest/gtest.h>

#include "platform/scene/world.hpp"
#include "world/hex.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle {
namespace {

constexpr float kCell = 1.5f;

TEST(HexMap, CellOfAPointIsTheCellWhoseCentreIsNearest) {
    for (int q = -4; q <= 4; ++q)
        for (int r = -4; r <= 4; ++r) {
            const glm::vec3 centre = HexCellCentre(q, r, kCell);
            // Well inside the cell, towards each corner.
            for (const glm::vec3 offset :
                 {glm::vec3(0.f), glm::vec3(0.7f, 0.f, 0.f), glm::vec3(-0.3f, 0.f, 0.6f),
                  glm::vec3(0.f, 3.f, -0.75f)}) {
                const AxialCell cell = CellAt(centre + offset, kCell);
                EXPECT_EQ(cell, (AxialCell{q, r})) << q << "," << r;
            }
        }
}

// A row of five cells (0..4) with a detour above it: 5 over 0-1, 6 over 1-2, 7 over 2-3.
class HexMapPaths : public testing::Test {
  protected:
    void SetUp() override {
        const std::pair<int, int> cells[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0},
                                             {4, 0}, {0, 1}, {1, 1}, {2, 1}};
        for (const auto& [q, r] : cells) {
            GameObject& object = world.CreateObject("Hex " + std::to_string(hexes.size()));
            object.transform().SetPosition(HexCellCentre(q, r, kCell));
            Hex& hex = object.AddComponent<Hex>();
            hex.hexState = HexState::Open;
            hexes.emplace_back(hex);
        }
        map = HexMap(hexes, kCell);
    }
    void Close(int cell) { hexes[static_cast<std::size_t>(cell)]->hexState = HexState::Close; }
    static bool Open(const Hex& hex) { return hex.hexState == HexState::Open; }

    World world;
    std::vector<Ref<Hex>> hexes;
    HexMap map;
};

TEST_F(HexMapPaths, KnowsNeighboursAndTheCellUnderAPoint) {
    EXPECT_EQ(map.Neighbours(0).size(), 2u);  // 1 and 5
    EXPECT_EQ(map.Neighbours(1).size(), 4u);  // 0, 2, 5, 6
    EXPECT_EQ(map.CellOf(HexCellCentre(3, 0, kCell)), 3);
    EXPECT_EQ(map.CellOf(HexCellCentre(9, 9, kCell)), HexMap::kNone);
}

TEST_F(HexMapPaths, GoesRoundCellsThatCannotBeWalked) {
    EXPECT_EQ(map.Path(0, 4, Open), (std::vector<int>{0, 1, 2, 3, 4}));
    Close(2);
    EXPECT_EQ(map.Path(0, 3, Open), (std::vector<int>{0, 1, 6, 7, 3}));
    // The goal itself may be closed: it is the hex the worker goes to buy.
    EXPECT_EQ(map.Path(0, 2, Open), (std::vector<int>{0, 1, 2}));
    Close(7);
    EXPECT_TRUE(map.Path(0, 4, Open).empty());
    EXPECT_EQ(map.Path(0, 3, Open), (std::vector<int>{}));
    EXPECT_EQ(map.Path(4, 4, Open), (std::vector<int>{4}));
}

TEST_F(HexMapPaths, DistancesStopAtCellsThatCannotBeWalked) {
    Close(2);
    Close(7);
    const std::vector<int> distance = map.Distances(0, Open);
    EXPECT_EQ(distance, (std::vector<int>{0, 1, -1, -1, -1, 1, 2, -1}));
}

}  // namespace
}  // namespace hexisle
