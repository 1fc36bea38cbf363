// The shipped island's converters, shops and tracks in the game scene: their parts wired to the
// hexes, and a track's car out the frame after its last road hex is bought, feeding its
// converter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/island_loader.hpp"
#include "content/island_tracks.hpp"
#include "content/scene_rig.hpp"
#include "content/track_data.hpp"
#include "platform/core/log.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "production/build_inventory.hpp"
#include "production/car.hpp"
#include "production/convert_ability.hpp"
#include "production/tracks.hpp"
#include "production/transfer_resources.hpp"
#include "world/build.hpp"
#include "world/check_state_ability.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle::content_test {
namespace {

// Shared by BuiltIsland and the wiring test, so the hexes set up as standing are the same ones
// whose parts are then checked. Generators are left out on purpose: where a track ends at one, the
// finish step in BuiltIsland raises it.
[[nodiscard]] bool Raises(BuildType type) {
    return type == BuildType::Converter || type == BuildType::Shop;
}

// `at` must be the coordinates of a hex in the island, since the search result is dereferenced
// straight away.
[[nodiscard]] const HexData& DataAt(const IslandData& island, HexCoordinates at) {
    return *std::find_if(island.hexes.begin(), island.hexes.end(),
                         [&](const HexData& hex) { return hex.q == at.q && hex.r == at.r; });
}

// Reuses the const search through std::as_const; the cast only gives back the write access the
// caller already had through its non-const island.
[[nodiscard]] HexData& DataAt(IslandData& island, HexCoordinates at) {
    return const_cast<HexData&>(DataAt(std::as_const(island), at));
}

// Gives the path the rig looks hexes up by: region and name joined by a slash, or the bare name
// for a hex outside any region, as with "Meadow/Farm" against "Rock".
[[nodiscard]] std::string PathOf(const HexData& data) {
    return data.region.empty() ? data.name : data.region + "/" + data.name;
}

// The shipped island with the building of every converter, shop and track end standing and
// every road hex for sale, as a player finds it some way into the game.
struct BuiltIsland {
    BuiltIsland() : island(LoadIslandFile(DefaultIslandPath())), tracks(ReadTracks(island)) {
        // Covers the start of a track too, since a track starts at the building that receives the
        // goods, a converter or a shop.
        for (HexData& hex : island.hexes)
            if (Raises(hex.buildType))
                hex.hexState = HexState::Construct;
        // The finish is the supplying end and may be a generator, which the loop above passes
        // over. Leaving the roads at ToBuy holds the cars back until a test buys them.
        for (const TrackData& track : tracks) {
            DataAt(island, track.finish).hexState = HexState::Construct;
            for (const HexCoordinates road : track.roads)
                DataAt(island, road).hexState = HexState::ToBuy;
        }
    }

    // `name` must belong to a shipped track. The reference points into `tracks`, so it lives as
    // long as this BuiltIsland.
    [[nodiscard]] const TrackData& track(const std::string& name) const {
        return *std::find_if(tracks.begin(), tracks.end(),
                             [&](const TrackData& t) { return t.name == name; });
    }

    // Must stay declared above `tracks`: members are initialised in declaration order, and
    // ReadTracks needs the loaded island.
    IslandData island;
    std::vector<TrackData> tracks;
};

// The tracks' own complaints; other parts of the scene write design diagnostics at error level.
[[nodiscard]] std::vector<std::string> TrackFaults(const LogCapture& log) {
    std::vector<std::string> faults = log.Messages(LogLevel::Error);
    std::erase_if(faults, [](const std::string& line) { return !line.starts_with("Tracks:"); });
    return faults;
}

struct TrackScene {
    // Two frames run after start-up, so the tests look at a scene that has already been updated
    // and not merely built.
    TrackScene() : rig(built.island) {
        rig.StartUp();
        rig.Frames(2);
    }

    // Goes from coordinates to the hex's data, from there to its path, and from the path to the
    // live object in the rig.
    [[nodiscard]] Hex& hex(HexCoordinates at) const {
        return rig.hex(PathOf(DataAt(built.island, at)));
    }
    [[nodiscard]] Tracks& track(const std::string& name) const {
        return *rig.object(std::string(kTracksName) + "/" + name).GetComponent<Tracks>();
    }
    // Changes the state directly through the hex's own ability, so a test needs no walk, coins or
    // purchase time to open a road.
    void Buy(HexCoordinates road) {
        hex(road).GetAbility<CheckStateAbility>()->ChangeState(HexState::Open);
    }
    // A car belongs to a track through its `rail`, so the cars of the whole world are gathered and
    // those riding on another track are dropped.
    [[nodiscard]] std::vector<Car*> carsOf(const Tracks& track) const {
        std::vector<Car*> cars = rig.world.FindObjectsOfType<Car>(true);
        std::erase_if(cars, [&](const Car* car) { return car->rail.get() != &track; });
        return cars;
    }

    // Declared before `rig`, whose constructor takes the island from it.
    BuiltIsland built;
    SceneRig rig;
};

TEST(IslandTracks, ShippedConvertersShopsAndTracksAreWiredToTheirHexes) {
    // Opened before the scene is built, because the checks at the end of the test also cover what
    // start-up logs.
    LogCapture log;
    TrackScene scene;
    const IslandData& island = scene.built.island;
    int converters = 0;
    int shops = 0;
    for (const HexData& data : island.hexes) {
        if (!Raises(data.buildType))
            continue;
        SCOPED_TRACE(data.name);
        (data.buildType == BuildType::Shop ? shops : converters) += 1;
        const Hex& hex = scene.rig.hex(PathOf(data));
        // Fatal, as the lines below reach through `build`.
        ASSERT_TRUE(hex.build);
        // The template is matched on hex type and building type together. What it accepts is then
        // expected on the convert ability, and what it produces on the building's inventory.
        const auto kind = std::find_if(
            island.buildings.begin(), island.buildings.end(), [&](const BuildingTemplateData& b) {
                return b.hexType == data.hexType && b.buildType == data.buildType;
            });
        const ConvertAbility* convert = hex.build->GetAbility<ConvertAbility>();
        ASSERT_NE(convert, nullptr);
        EXPECT_EQ(convert->resource_type, kind->accepts);
        EXPECT_EQ(convert->buildType, data.buildType);
        EXPECT_NE(hex.build->GetAbility<TransferResources>(), nullptr);
        EXPECT_EQ(hex.build->GetAbility<BuildInventory>()->resTypeBuild, kind->produces);
    }
    // Lower bounds leave room for new buildings on the island, yet still fail if the loop above
    // found too few to check.
    EXPECT_GE(converters, 3);
    EXPECT_GE(shops, 2);

    ASSERT_GE(scene.built.tracks.size(), 3u);
    const auto kindAt = [&](HexCoordinates at) { return DataAt(island, at).buildType; };
    // At least one track has to bring goods straight from a generator.
    EXPECT_TRUE(std::ranges::any_of(scene.built.tracks, [&](const TrackData& t) {
        return kindAt(t.finish) == BuildType::Generator;
    }));
    // And at least one has to link two buildings: the shop at the start receives what the
    // converter at the finish makes.
    EXPECT_TRUE(std::ranges::any_of(scene.built.tracks, [&](const TrackData& t) {
        return kindAt(t.start) == BuildType::Shop && kindAt(t.finish) == BuildType::Converter;
    }));
    for (const TrackData& data : scene.built.tracks) {
        SCOPED_TRACE(data.name);
        const Tracks& track = scene.track(data.name);
        EXPECT_TRUE(track.enabled()) << "both end buildings stand";
        EXPECT_EQ(track.start.get(), &scene.hex(data.start));
        EXPECT_EQ(track.finish.get(), &scene.hex(data.finish));
        EXPECT_EQ(track.hexForBuild.size(), data.roads.size());
        EXPECT_EQ(track.resType, data.resType);
        // One point per road and two more, so a track of two roads has four. Fatal, since front()
        // needs a point to be there.
        ASSERT_EQ(track.points.size(), data.roads.size() + 2);
        const glm::vec3 startCentre = HexCellCentre(data.start.q, data.start.r, island.cellSize);
        // Only the ground position is compared; the height of the rails is left free.
        EXPECT_NEAR(track.points.front().x, startCentre.x, 1e-4f);
        EXPECT_NEAR(track.points.front().z, startCentre.z, 1e-4f);
        for (const Ref<GameObject>& piece : track.buildedRails)
            EXPECT_NE(piece->GetComponent<MeshRenderer>(), nullptr) << "rails are drawn";
        EXPECT_TRUE(scene.carsOf(track).empty()) << "its roads are still for sale";
    }
    // Errors are narrowed to the tracks' own, but a warning from any part of the scene fails the
    // test.
    EXPECT_EQ(TrackFaults(log), std::vector<std::string>{});
    EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{});
}

TEST(IslandTracks, ACarSetsOutTheFrameAfterTheLastRoadIsBoughtAndFeedsItsReceiver) {
    LogCapture log;
    TrackScene scene;
    // The name follows the goods, while the data runs the other way: `start` is the market and
    // `finish` the bakery.
    const TrackData& market = scene.built.track("BakeryToMarket");
    // The test buys roads[0] and roads[1] by hand, so another road count has to stop it here.
    ASSERT_EQ(market.roads.size(), 2u);
    const Tracks& track = scene.track(market.name);
    scene.Buy(market.roads[0]);
    // Several frames pass with one road bought, so a car sent out too early would have time to
    // appear.
    scene.rig.Frames(3);
    EXPECT_TRUE(scene.carsOf(track).empty()) << "one road is still for sale";
    scene.Buy(market.roads[1]);
    // Exactly one frame, as the car is due on the very next one; running more would hide a late
    // start.
    scene.rig.Frames(1);
    const std::vector<Car*> cars = scene.carsOf(track);
    ASSERT_EQ(cars.size(), 1u);
    const Car& car = *cars[0];
    // `converter` is the building at the start, which takes the goods, and `generator` the one at
    // the finish, which gives them, although here that is the bakery.
    EXPECT_EQ(car.converter.get(), scene.hex(market.start).build.get());
    EXPECT_EQ(car.generator.get(), scene.hex(market.finish).build.get());
    ASSERT_TRUE(car.resourcesContainer);
    // The container holds one cargo object per resource type, and each must have a renderer so
    // that it can be drawn.
    ASSERT_EQ(car.resourcesContainer->children().size(), std::size_t(kResourceTypeCount));
    for (const Transform* cargo : car.resourcesContainer->children())
        EXPECT_NE(cargo->gameObject().GetComponent<MeshRenderer>(), nullptr);
    // Time for a second car to show up, if the track spawned again while its first one is running.
    scene.rig.Seconds(2.f);
    EXPECT_EQ(scene.carsOf(track).size(), 1u) << "spawned once";

    // The wheat field feeds the bakery along its own track, and the bakery the market.
    const TrackData& wheat = scene.built.track("WheatToBakery");
    const auto stockAt = [&](HexCoordinates at) {
        return scene.hex(at).build->GetAbility<BuildInventory>()->GetResCount(wheat.resType);
    };
    // The zero baseline makes the later check meaningful: whatever is counted at the end arrived
    // after the wheat roads were bought.
    EXPECT_EQ(stockAt(wheat.start) + stockAt(market.start), 0);
    for (const HexCoordinates road : wheat.roads)
        scene.Buy(road);
    // The check that follows asks for any stock at all, not an amount, so it does not depend on
    // car speed or load size.
    scene.rig.Seconds(30.f);
    EXPECT_GT(stockAt(wheat.start) + stockAt(market.start), 0);
    EXPECT_EQ(TrackFaults(log), std::vector<std::string>{});
}

}  // namespace
}  // namespace hexisle::content_test
