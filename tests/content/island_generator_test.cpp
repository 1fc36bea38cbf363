// Generated islands: playable by the same checks as a file, of the asked size, with every kind of
// generator and several regions, the same for the same seed, and written out as a file the loader
// reads back.
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "content/island_generator.hpp"
#include "content/island_loader.hpp"
#include "content/island_validation.hpp"
#include "content/island_writer.hpp"

namespace hexisle {
namespace {

// A set, so a kind with many generators counts once and the size is the number of different kinds.
std::set<HexType> GeneratorKinds(const IslandData& island) {
    std::set<HexType> kinds;
    for (const HexData& hex : island.hexes)
        if (hex.buildType == BuildType::Generator)
            kinds.insert(hex.hexType);
    return kinds;
}

TEST(IslandGenerator, MakesValidIslandsOfTheAskedSize) {
    // Small counts probe the edges: a lone hex, a pair, 7 for a hex with its full ring of six
    // neighbours, and 8 for the first hex beyond that ring.
    for (const int count : {1, 2, 7, 8, 100, 1000, 10000}) {
        SCOPED_TRACE(count);
        const IslandData island = GenerateIsland(count, 7u);
        EXPECT_EQ(island.hexes.size(), static_cast<std::size_t>(count));
        // ValidateIsland reports a refusal by throwing, so returning normally is the whole check.
        EXPECT_NO_THROW(ValidateIsland(island));
    }
}

TEST(IslandGenerator, SpreadsLargeIslandsOverRegionsWithAllSixKinds) {
    const IslandData island = GenerateIsland(10000, 1u);
    EXPECT_GE(island.regions.size(), 6u);
    EXPECT_EQ(GeneratorKinds(island).size(), 6u);
    // Starting from 0 also requires the first region to hold a hex with a price. After that the
    // dearest hex of each region, in list order, must cost strictly more than that of the region
    // before: 10, 25, 25 would fail at the third.
    std::int32_t previousPrice = 0;
    for (const RegionData& region : island.regions) {
        std::int32_t price = 0;
        for (const HexData& hex : island.hexes)
            if (hex.region == region.name)
                price = std::max(price, hex.costPurchase);
        EXPECT_GT(price, previousPrice) << region.name;
        previousPrice = price;
    }
}

TEST(IslandGenerator, IsTheSameIslandForTheSameSeed) {
    // Compares only coordinates, hex type and building kind, so another seed has to change the map
    // itself; different prices alone would not satisfy the last check.
    const auto layout = [](const IslandData& island) {
        std::vector<std::tuple<int, int, HexType, BuildType>> hexes;
        for (const HexData& hex : island.hexes)
            hexes.emplace_back(hex.q, hex.r, hex.hexType, hex.buildType);
        return hexes;
    };
    EXPECT_EQ(layout(GenerateIsland(500, 42u)), layout(GenerateIsland(500, 42u)));
    EXPECT_NE(layout(GenerateIsland(500, 42u)), layout(GenerateIsland(500, 43u)));
}

TEST(IslandGenerator, WritesAFileTheLoaderReadsBackUnchanged) {
    const IslandData island = GenerateIsland(300, 5u);
    // The source name is handed to the parser separately, and passing the island's own name lets
    // the comparison cover the whole structure.
    EXPECT_EQ(ParseIsland(IslandToJson(island), island.source), island);
}

TEST(IslandGenerator, RefusesAnEmptyIsland) {
    EXPECT_THROW(static_cast<void>(GenerateIsland(0, 1u)), std::invalid_argument);
}

}  // namespace
}  // namespace hexisle
