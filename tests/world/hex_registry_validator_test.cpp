// The hex registry validator: the fixture island's indexes hold through start-up and play, and
// each index broken on purpose is named with the invariant and the hex concerned.
#include <algorithm>
#include <stdexcept>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fixture/fixture_island.hpp"
#include "validator_break_case.hpp"
#include "world/hex_registry_validator.hpp"

namespace hexisle {
namespace {

using fixture::FixtureIsland;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Checks HexRegistryValidator on the fixture island after its start-up, first with everything
// intact and then with one thing broken. A validator is made over the island's hex manager and
// asked again after changes, so it has to read the current state each time. Each table row pairs
// the expected words with a function that does the damage, and the parameterized test looks for
// those words in the std::logic_error thrown.
Collider& MarkedColliderOf(Hex& hex) {
    // A contact tag of 0 means unmarked, so the first collider with another tag is taken.
    for (Collider* collider : hex.GetComponentsInChildren<Collider>())
        if (collider->contactTag() != 0)
            return *collider;
    // Throwing here ends the test in its setup; it cannot pass for the validator's own error, as
    // the damage is done outside the checked call.
    throw std::logic_error("no marked collider on " + hex.name());
}

TEST(HexRegistryValidator, TheIslandHoldsThroughStartUpAndPurchases) {
    FixtureIsland island;
    island.StartUp();
    const HexRegistryValidator validator(island.hexManager());
    EXPECT_NO_THROW(validator.Validate());
    island.SetCoins(1000);
    island.PutWorkerOn("Farm");
    island.Seconds(5.f);
    ASSERT_EQ(island.state("Farm"), HexState::Open) << "the purchase went through";
    EXPECT_NO_THROW(validator.Validate());
}

// A state change checks its own hex, so a registry broken beforehand stops it.
TEST(HexRegistryValidator, AStateChangeOfAMisplacedHexIsStopped) {
    FixtureIsland island;
    island.StartUp();
    std::vector<Ref<Hex>>& hexes = island.hexManager().hexes;
    // Both hexes keep their ids, so each now sits at the other's place.
    std::swap(hexes[0], hexes[1]);
    EXPECT_THAT(
        [&] { island.machine("Farm").ChangeState(HexState::ToBuy); },
        ThrowsMessage<std::logic_error>(
            AllOf(HasSubstr("a registered hex is not at the place of its id"), HasSubstr("Farm"))));
}

using BreakCase = validator_test::BreakCase<FixtureIsland>;

class HexRegistryValidatorBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(HexRegistryValidatorBreaks, NamesTheInvariantAndTheHex) {
    FixtureIsland island;
    island.StartUp();
    const HexRegistryValidator validator(island.hexManager());
    // The island must be valid first, or the error below might not come from the damage.
    ASSERT_NO_THROW(validator.Validate());
    GetParam().breakIt(island);
    EXPECT_THAT(
        [&] {
            // The whole registry is checked before Farm alone, so a row passes whichever of the
            // two calls reports the damage.
            validator.Validate();
            validator.ValidateHex(island.hex("Farm"));
        },
        ThrowsMessage<std::logic_error>(
            AllOf(HasSubstr(GetParam().invariant), HasSubstr(GetParam().about))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexRegistryValidatorBreaks,
    ::testing::Values(
        BreakCase{"a hex is registered twice", "Farm",
                  [](FixtureIsland& island) {
                      // Farm keeps its own place and appears once more at the end.
                      island.hexManager().hexes.emplace_back(island.hex("Farm"));
                  }},
        BreakCase{"a registered hex is not at the place of its id", "Farm",
                  [](FixtureIsland& island) { ++island.hex("Farm").hexId; }},
        BreakCase{
            "a marked collider carries another tag than its place", "Farm/Ground",
            [](FixtureIsland& island) { MarkedColliderOf(island.hex("Farm")).SetContactTag(0); }},
        BreakCase{"the save index finds another id's entry under", "SaveHexes",
                  [](FixtureIsland& island) {
                      // Just the ids change places, so entry 0 now carries the id of entry 1. The
                      // fault lies in the save, so the message names SaveHexes and no hex.
                      std::vector<SaveHexes::HexData>& entries = island.saveHexes().save->hexDatas;
                      std::swap(entries[0].id, entries[1].id);
                  }},
        BreakCase{"a hex's save entry holds another state than the hex", "Farm",
                  [](FixtureIsland& island) {
                      // A hex's id is also the place of its entry in the save.
                      const auto place = static_cast<std::size_t>(island.hex("Farm").hexId);
                      // Just the saved state is changed; the hex keeps its own, and the two
                      // disagree.
                      island.saveHexes().save->hexDatas[place].state = HexState::Construct;
                  }}));

}  // namespace
}  // namespace hexisle
