// The neighbour rules seen from both sides: a Close hex that reports an Open one, open hexes
// that report Close ones once the registry is up, Construct neighbours, and contacts that are
// not hexes.
#include <gtest/gtest.h>

#include "world/fixture/fixture_island.hpp"

namespace hexisle {
namespace {

using fixture::FixtureIsland;

TEST(HexNeighbourRules, ACloseHexNextToAnOpenOneIsForSaleFromTheFirstPhysicsStep) {
    FixtureIsland island;
    island.Frames(1);
    EXPECT_FALSE(island.hexManager().isInitialized);
    EXPECT_EQ(island.state("Farm"), HexState::ToBuy);
    EXPECT_EQ(island.state("Mill"), HexState::ToBuy);
    EXPECT_EQ(island.state("Woods"), HexState::Hided);
    EXPECT_EQ(island.state("Rock"), HexState::Close) << "inert";
}

TEST(HexNeighbourRules, ConstructNeighboursOpenCloseHexesOnlyThroughTheirOwnContacts) {
    fixture::IslandPlan plan = fixture::DefaultIsland();
    plan.regions[0].hexes[0].state = HexState::Construct;  // Home
    FixtureIsland island(plan);
    LogCapture log;
    island.StartUp();
    island.Frames(1);
    EXPECT_EQ(island.state("Farm"), HexState::Close)
        << "rule 3 ignores Construct; Home's contacts came before the registry was up";
    EXPECT_FALSE(log.Contains(HexTriggerEnterAbility::kOpensNeighbour));

    island.machine("Home").ToggleHexTrigger();
    island.Frames(1);
    EXPECT_EQ(island.state("Farm"), HexState::ToBuy);
    EXPECT_EQ(island.state("Mill"), HexState::ToBuy);
    EXPECT_TRUE(log.Contains(HexTriggerEnterAbility::kOpensNeighbour));
    EXPECT_EQ(island.state("Woods"), HexState::Hided) << "no farther than the six neighbours";
}

TEST(HexNeighbourRules, AHexBecomingCloseBesideAnOpenHexIsForSaleOneStepLater) {
    FixtureIsland island;
    island.StartUp();
    island.Seconds(0.5f);
    island.machine("Farm").ChangeState(HexState::Close);
    EXPECT_EQ(island.state("Farm"), HexState::Close);
    island.Frames(1);
    EXPECT_EQ(island.state("Farm"), HexState::ToBuy);
}

TEST(HexNeighbourRules, ContactsThatAreNotHexesAreIgnored) {
    FixtureIsland island;
    island.StartUp();
    island.Seconds(0.5f);
    CheckStateAbility& woods = island.machine("Woods");
    woods.ChangeState(HexState::Close);
    island.Frames(1);
    const std::size_t reported = woods.hexes().size();

    island.PutWorkerOn("Woods");  // inside Woods' neighbour trigger, not a hex
    island.Frames(2);
    EXPECT_EQ(woods.hexes().size(), reported);
    EXPECT_EQ(island.state("Woods"), HexState::Close);
}

}  // namespace
}  // namespace hexisle
