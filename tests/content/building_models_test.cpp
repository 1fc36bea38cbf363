// Models: every building kind of the shipped island and every prop looks like no other and stays
// on its tile.
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "content/building_models.hpp"
#include "content/decor_models.hpp"
#include "content/figure_models.hpp"
#include "content/island_loader.hpp"
#include "content/level_model_fit.hpp"
#include "content/piece_models.hpp"
#include "content/prop_models.hpp"
#include "content/scene_palette.hpp"

namespace hexisle {
namespace {

// What tells two models apart on screen: how many parts, how big, which colours.
struct Look {
    std::size_t parts;
    glm::vec3 size;
    // A set, so the order of the parts and repeated colours make no difference.
    std::set<std::tuple<int, int, int>> colours;
};

// The size is the extent of the bounding box, so shifting a whole model does not make it a new
// look. Colour channels are cut to whole hundredths, 0.456 becoming 45, which lets them be
// compared as integers.
Look LookOf(const Model& model) {
    Look look{model.parts.size(), model.BoundsMax() - model.BoundsMin(), {}};
    for (const ModelPart& part : model.parts)
        look.colours.insert({static_cast<int>(part.color.x * 100.f),
                             static_cast<int>(part.color.y * 100.f),
                             static_cast<int>(part.color.z * 100.f)});
    return look;
}

// Models count as alike only if all three traits agree, so one clear difference is enough. With
// equal parts and colours, heights of 0.50 and 0.51 are the same look, while 0.50 and 0.53 are
// not.
bool SameLook(const Look& a, const Look& b) {
    return a.parts == b.parts &&
           glm::all(glm::lessThan(glm::abs(a.size - b.size), glm::vec3(0.02f))) &&
           a.colours == b.colours;
}

TEST(BuildingModels, EachShippedKindAndPropDiffersFromEveryOtherAndFitsItsHex) {
    const IslandData island = LoadIslandFile(DefaultIslandPath());
    ASSERT_GE(island.buildings.size(), 10u);
    std::vector<std::pair<std::string, Look>> looks;
    // Each model is compared with those recorded so far and then recorded itself, so every pair is
    // checked once. The list is shared by buildings, props and pieces, which must therefore differ
    // across groups too.
    const auto differs = [&looks](const std::string& name, const Model& model) {
        const Look look = LookOf(model);
        for (const auto& [other, seen] : looks)
            EXPECT_FALSE(SameLook(seen, look)) << name << " looks like " << other;
        looks.emplace_back(name, look);
    };
    // Takes the farthest reach from the origin along x or z, so a model has to be centred on its
    // hex to pass. The limit 0.866 is half the square root of 3, the distance from the centre of a
    // unit hex to a flat side.
    const auto fits = [](const Model& model, float scale) {
        const glm::vec3 lo = model.BoundsMin() * scale;
        const glm::vec3 hi = model.BoundsMax() * scale;
        // Within the flat sides of a hex of radius one, sunk no deeper than the tile is thick.
        EXPECT_LE(std::max({-lo.x, hi.x, -lo.z, hi.z}), 0.866f);
        EXPECT_GE(lo.y, -0.2f);
    };
    // The tallest level look of the shipped tables, the largest scale a model is drawn at.
    const float largest = LevelModelFit::ScaleFor(1.05f);
    // Buildings are checked at the largest scale, because one that fits there also fits at every
    // smaller one.
    for (const BuildingTemplateData& data : island.buildings) {
        SCOPED_TRACE(data.name);
        const auto model = BuildingModel(data);
        ASSERT_TRUE(model);
        EXPECT_GE(model->parts.size(), 5u) << "more than a box";
        fits(*model, largest);
        differs(data.name, *model);
    }
    const auto figure = MakeFigureParts(ScenePalette::kWorker);
    // The coin, the arrow and the figure's torso are built about their middles, not on the
    // ground.
    const struct {
        std::string name;
        std::shared_ptr<const Model> model;
        bool onHex;
    } props[] = {
        {"store", StoreModel(), true},
        {"rail", RailModel(1.732f, 1.f), true},
        {"car", CarModel(), true},
        {"crate", CrateModel(0.45f, ScenePalette::BuildingColor(BuildType::Converter)), true},
        {"boulder", BoulderModel(ScenePalette::kRockBoulder), true},
        {"site",
         SiteModel(Mesh::Cylinder(0.3f, 0.05f), ScenePalette::SiteColor(BuildType::Generator),
                   ScenePalette::BuildingColor(BuildType::Generator)),
         true},
        {"coin", CoinModel(), false},
        {"arrow", ArrowModel(ScenePalette::kWorker), false},
        {"figure", figure->torso, false}};
    for (const auto& [name, model, onHex] : props) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(model);
        EXPECT_GE(model->parts.size(), 4u) << "more than a box";
        // Models that are not placed on a hex skip the fit, since being centred on their middle
        // they may reach below the ground limit. They still have to look different.
        if (onHex)
            fits(*model, 1.f);
        differs(name, *model);
    }
    // Type 0 is left out and the upper bound is exclusive, so with a count of 4 the pieces 1, 2
    // and 3 are compared.
    for (int number = 1; number < kResourceTypeCount; ++number) {
        const auto type = static_cast<ResourceType>(number);
        differs("piece " + std::to_string(number),
                *PieceModel(type, ScenePalette::PieceColor(type)));
    }
    // Kits tell their building by the lid alone.
    differs("crate of another kind",
            *CrateModel(0.45f, ScenePalette::BuildingColor(BuildType::Shop)));
}

// The third argument of PlaceDecor says whether the hex holds a building. Placement must depend on
// the arguments alone, which is why two identical calls are compared exactly, without a tolerance.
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
            // Distance and model are only examined for decor that is shown; a hidden placement has
            // no say in the result.
            if (free.shown) {
                ++shown;
                used.insert(free.model);
                EXPECT_LE(free.distance, 0.5f);
            }
            const DecorPlacement rim = PlaceDecor(q, r, true, models);
            if (rim.shown) {
                EXPECT_GE(rim.distance, 0.6f) << "clear of the building";
                // A sine of zero or more keeps the angle within the half circle from 0 to pi, the
                // half towards positive z when z follows the sine.
                EXPECT_GE(std::sin(rim.angle), 0.f) << "behind it, away from the camera";
            }
        }
    // The grid has to be large enough for each model to turn up at least once, so adding models
    // may call for a wider range of q and r.
    EXPECT_EQ(used.size(), models) << "every model is scattered somewhere";
    // Of 13 × 13 = 169 hexes, at least 85 must have decor and at least one must stay bare, so the
    // scatter is neither sparse nor complete.
    EXPECT_GT(shown, 13 * 13 / 2);
    EXPECT_LT(shown, 13 * 13);
}

}  // namespace
}  // namespace hexisle
