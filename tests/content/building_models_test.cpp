// Building models: every kind of the shipped island looks like no other and stays on its tile.
#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "content/building_models.hpp"
#include "content/decor_models.hpp"
#include "content/island_loader.hpp"
#include "content/level_model_fit.hpp"

namespace hexisle {
namespace {

// What tells two models apart on screen: how many parts, how big, which colours.
struct Look {
    std::size_t parts;
    glm::vec3 size;
    std::set<std::tuple<int, int, int>> colours;
};

Look LookOf(const Model& model) {
    Look look{model.parts.size(), model.BoundsMax() - model.BoundsMin(), {}};
    for (const ModelPart& part : model.parts)
        look.colours.insert({static_cast<int>(part.color.x * 100.f),
                             static_cast<int>(part.color.y * 100.f),
                             static_cast<int>(part.color.z * 100.f)});
    return look;
}

bool SameLook(const Look& a, const Look& b) {
    return a.parts == b.parts &&
           glm::all(glm::lessThan(glm::abs(a.size - b.size), glm::vec3(0.02f))) &&
           a.colours == b.colours;
}

TEST(BuildingModels, EachShippedKindDiffersFromEveryOtherAndFitsItsHex) {
    const IslandData island = LoadIslandFile(DefaultIslandPath());
    ASSERT_GE(island.buildings.size(), 10u);
    std::vector<Look> looks;
    // The tallest level look of the shipped tables, the largest scale a model is drawn at.
    const float largest = LevelModelFit::ScaleFor(1.05f);
    for (const BuildingTemplateData& data : island.buildings) {
        SCOPED_TRACE(data.name);
        const auto model = BuildingModel(data);
        ASSERT_TRUE(model);
        EXPECT_GE(model->parts.size(), 5u) << "more than a box";
        const glm::vec3 lo = model->BoundsMin() * largest;
        const glm::vec3 hi = model->BoundsMax() * largest;
        // Within the flat sides of a hex of radius one, sunk no deeper than the tile is thick.
        EXPECT_LE(std::max({-lo.x, hi.x, -lo.z, hi.z}), 0.866f);
        EXPECT_GE(lo.y, -0.2f);
        looks.push_back(LookOf(*model));
        for (std::size_t other = 0; other + 1 < looks.size(); ++other)
            EXPECT_FALSE(SameLook(looks[other], looks.back()))
                << "looks like " << island.buildings[other].name;
    }
}

TEST(DecorModels, PlacementRepeatsPerHexAndKeepsBuildingHexesToTheirBackRim) {
    const std::size_t models = MakeDecorModels().size();
    ASSERT_GT(models, 2u);
    std::set<std::size_t> used;
    int shown = 0;
    for (int q = -6; q <= 6; ++q)
        for (int r = -6; r <= 6; ++r) {
            const DecorPlacement free = PlaceDecor(q, r, false, models);
            const DecorPlacement again = PlaceDecor(q, r, false, models);
            EXPECT_EQ(free.model, again.model);
            EXPECT_EQ(free.angle, again.angle);
            if (free.shown) {
                ++shown;
                used.insert(free.model);
                EXPECT_LE(free.distance, 0.5f);
            }
            const DecorPlacement rim = PlaceDecor(q, r, true, models);
            if (rim.shown) {
                EXPECT_GE(rim.distance, 0.6f) << "clear of the building";
                EXPECT_GE(std::sin(rim.angle), 0.f) << "behind it, away from the camera";
            }
        }
    EXPECT_EQ(used.size(), models) << "every model is scattered somewhere";
    EXPECT_GT(shown, 13 * 13 / 2);
    EXPECT_LT(shown, 13 * 13);
}

}  // namespace
}  // namespace hexisle
