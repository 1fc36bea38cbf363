// The neighbour trigger of a hex grid cell: a sphere sized by HexNeighbourTriggerRadius reaches
// the six neighbours' solid prisms and never the second ring, for several cell sizes and fits.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/physics/hex_prism_collider.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

using Axial = std::pair<int, int>;

// Writes down the cells whose solid tile collider entered this cell's neighbour trigger.
class NeighbourLog : public Behaviour {
  public:
    explicit NeighbourLog(std::map<std::string, Axial>& cellOfTile) : cellOfTile_(cellOfTile) {}
    void OnTriggerEnter(Collider& other) override {
        // Neighbour triggers meet each other too; like the game, only tiles count.
        if (const auto tile = cellOfTile_.find(other.name()); tile != cellOfTile_.end())
            seen.insert(tile->second);
    }
    void OnTriggerExit(Collider&) override { ++exits; }

    std::multiset<Axial> seen;
    int exits = 0;

  private:
    std::map<std::string, Axial>& cellOfTile_;
};

struct GridCase {
    float cellSize;
    float tileFit;  // tile circumradius over cell size: 1 fills the cell edge to edge
    float tileHeight;
    HexOrientation orientation;
};

class HexNeighbourTrigger : public ::testing::TestWithParam<GridCase> {};

// Axial coordinates to the ground plane; pointy-top rows run along x, flat-top columns along z.
glm::vec3 CellCentre(Axial cell, float size, HexOrientation orientation) {
    const auto [q, r] = cell;
    if (orientation == HexOrientation::PointyTop)
        return {size * kSqrt3 * (q + 0.5f * r), 0.f, size * 1.5f * r};
    return {size * 1.5f * q, 0.f, size * kSqrt3 * (r + 0.5f * q)};
}

int HexDistance(Axial a, Axial b) {
    const int dq = a.first - b.first, dr = a.second - b.second;
    return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

TEST_P(HexNeighbourTrigger, ReachesExactlyTheSixNeighboursSolidColliders) {
    const GridCase c = GetParam();
    constexpr int kRadius = 3;
    World world;
    std::map<std::string, Axial> cellOfTile;
    std::map<Axial, NeighbourLog*> logs;
    for (int q = -kRadius; q <= kRadius; ++q) {
        for (int r = -kRadius; r <= kRadius; ++r) {
            const Axial cell{q, r};
            if (HexDistance(cell, {0, 0}) > kRadius)
                continue;
            const std::string id = std::to_string(q) + "," + std::to_string(r);
            GameObject& hex = world.CreateObject("hex " + id);
            hex.transform().SetPosition(CellCentre(cell, c.cellSize, c.orientation));
            GameObject& tile = world.CreateObject("tile " + id, &hex.transform());
            auto& prism = tile.AddComponent<HexPrismCollider>();
            prism.SetCircumradius(c.tileFit * c.cellSize);
            prism.SetHeight(c.tileHeight);
            prism.SetOrientation(c.orientation);
            cellOfTile[tile.name()] = cell;
            GameObject& trigger = world.CreateObject("neighbours " + id, &hex.transform());
            auto& sphere = trigger.AddComponent<SphereCollider>();
            sphere.SetTrigger(true);
            sphere.SetRadius(HexNeighbourTriggerRadius(c.cellSize));
            logs[cell] = &trigger.AddComponent<NeighbourLog>(cellOfTile);
        }
    }
    world.Step(0.02f);
    world.Step(0.02f);

    for (const auto& [cell, log] : logs) {
        std::multiset<Axial> expected;
        for (const auto& [other, unused] : logs)
            if (HexDistance(cell, other) <= 1)
                expected.insert(other);
        EXPECT_EQ(log->seen, expected) << "cell " << cell.first << "," << cell.second;
        EXPECT_EQ(log->exits, 0);
    }

    // Re-arming one trigger gives exactly one fresh contact per reachable tile.
    NeighbourLog& centre = *logs.at({0, 0});
    centre.seen.clear();
    centre.gameObject().SetActive(false);
    centre.gameObject().SetActive(true);
    world.Step(0.02f);
    EXPECT_EQ(centre.seen.size(), 7u);
    EXPECT_EQ(centre.exits, 0);
}

INSTANTIATE_TEST_SUITE_P(CellSizes, HexNeighbourTrigger,
                         ::testing::Values(GridCase{1.f, 1.f, 0.2f, HexOrientation::PointyTop},
                                           GridCase{0.5f, 1.f, 1.f, HexOrientation::PointyTop},
                                           GridCase{2.7f, 0.95f, 0.5f, HexOrientation::PointyTop},
                                           GridCase{7.f, 0.6f, 0.1f, HexOrientation::PointyTop},
                                           GridCase{1.3f, 1.f, 0.3f, HexOrientation::FlatTop}));

}  // namespace
}  // namespace hexisle
