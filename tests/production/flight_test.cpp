// Flights of resource pieces: the hop's timing and arc, stacking in a stock, the landing's
// accounts, and the degenerate hops.
#include "production/res_move_to_ability.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixture/production_fixture.hpp"
#include "platform/core/log.hpp"

namespace hexisle {
namespace {

using production_test::kFrame;
using production_test::kPieceRadius;
using production_test::ProductionFixture;

// One frame has run before each test body. A frame is 1/32 s, so the half second of a flight is 16
// frames.
struct Flight : ::testing::Test {
    ProductionFixture scene;
    Flight() { scene.Frames(1); }

    // The look-up is dereferenced unchecked, so the piece must carry a ResMoveToAbility.
    static ResMoveToAbility& flight(Resource& piece) {
        return *piece.GetAbility<ResMoveToAbility>();
    }
};

TEST_F(Flight, APieceFifteenUnitsAwayPeaksThreeUnitsUpAtAQuarterSecondAndLandsAtHalf) {
    Resource& piece = scene.TakePiece(ResourceType::Wheat, {0.f, 0.f, 0.f});
    flight(piece).MoveTo({.position = {15.f, 0.f, 0.f}});
    scene.Frames(8);  // 0.25 s
    EXPECT_NEAR(piece.transform().position().x, 7.5f, 1e-4f);
    EXPECT_NEAR(piece.transform().position().y, 3.f, 1e-4f) << "the top of the arc";
    // Fifteen frames are about 0.47 s, the last frame before the landing, so a flight that ends
    // early fails here.
    scene.Frames(7);
    EXPECT_TRUE(flight(piece).IsFlying());
    scene.Frames(1);  // 0.5 s
    EXPECT_FALSE(flight(piece).IsFlying());
    EXPECT_NEAR(glm::distance(piece.transform().position(), glm::vec3(15.f, 0.f, 0.f)), 0.f, 1e-5f);
    EXPECT_TRUE(piece.gameObject().activeSelf()) << "not marked for release: it stays";
}

TEST_F(Flight, APausedClockFreezesAFlightAndAHopOntoItsOwnStartLandsOnTheFirstMovingFrame) {
    Resource& far = scene.TakePiece(ResourceType::Wheat, {0.f, 0.f, 0.f});
    // Its target is its own position, a hop of zero length, where dividing by the distance would
    // give values that are not finite; the isfinite checks below look for that.
    Resource& still = scene.TakePiece(ResourceType::Wheat, {4.f, 1.f, 0.f});
    flight(far).MoveTo({.position = {15.f, 0.f, 0.f}});
    flight(still).MoveTo({.position = {4.f, 1.f, 0.f}, .isNeedDestroy = true});
    // Counted after both pieces have been taken, so any growth from here on comes from a piece
    // being released.
    const std::size_t idleBefore = scene.idlePieces(ResourceType::Wheat);

    scene.world.clock().SetTimeScale(0.f);
    scene.Frames(10);
    // Exact equality is right here: frames of zero time must add nothing at all, not merely very
    // little.
    EXPECT_EQ(flight(far).moveProgress(), 0.f);
    EXPECT_TRUE(flight(still).IsFlying()) << "a frame of zero time lands nothing";
    EXPECT_EQ(scene.idlePieces(ResourceType::Wheat), idleBefore);

    scene.world.clock().SetTimeScale(1.f);
    scene.Frames(1);
    EXPECT_FALSE(flight(still).IsFlying());
    const glm::vec3 landed = still.transform().position();
    EXPECT_TRUE(std::isfinite(landed.x) && std::isfinite(landed.y) && std::isfinite(landed.z));
    EXPECT_EQ(scene.idlePieces(ResourceType::Wheat), idleBefore + 1) << "released on landing";
    // Progress is the share of the half second flown, so one frame adds kFrame / 0.5, which is
    // 0.0625.
    EXPECT_NEAR(flight(far).moveProgress(), kFrame * 2.f, 1e-6f);
}

TEST_F(Flight, TheSecondPieceStacksOneRadiusUpAndAThirdGoesBackToThePoolOnLanding) {
    Build& farm = scene.AddBuilding({});
    scene.Frames(1);
    BuildInventory& stock = *farm.GetAbility<BuildInventory>();
    // Both resting places are measured from this point: the first piece lies on it, the second one
    // radius above.
    const glm::vec3 point = stock.pointResTransform()->position();
    Resource& first = scene.StockPiece(stock, ResourceType::Wheat);
    Resource& second = scene.StockPiece(stock, ResourceType::Wheat);
    const std::size_t idleBefore = scene.idlePieces(ResourceType::Wheat);
    Resource& third = scene.StockPiece(stock, ResourceType::Wheat);
    EXPECT_EQ(stock.Resources().size(), 2u) << "the third leaves the list as it starts";
    EXPECT_TRUE(flight(third).IsNeedDestroy());
    EXPECT_EQ(stock.GetResCount(ResourceType::Wheat), 3) << "but its unit counts";

    // Exactly the length of one flight, so all three pieces land within it.
    scene.Seconds(0.5f);
    EXPECT_NEAR(glm::distance(first.transform().position(), point), 0.f, 1e-5f);
    EXPECT_NEAR(
        glm::distance(second.transform().position(), point + glm::vec3(0.f, kPieceRadius, 0.f)),
        0.f, 1e-5f);
    EXPECT_EQ(flight(second).idY(), 1);
    EXPECT_FALSE(third.gameObject().activeSelf());
    EXPECT_EQ(scene.idlePieces(ResourceType::Wheat), idleBefore + 1);
}

TEST_F(Flight, APieceSentToTheWorkerFollowsHimAndPaysItsUnitsTimesTheMultiplierOnce) {
    scene.coins->SetSoftResource(10);
    Resource& piece = scene.TakePiece(ResourceType::Fish, {0.f, 0.f, 0.f});
    // Four units at a multiplier of 3 pay 12 coins, taking the balance from 10 to 22.
    piece.count = 4;
    flight(piece).MoveTo({.targetTransform = &scene.worker->transform(),
                          .resInventory = scene.backpack.get(),
                          .isNeedDestroy = true,
                          .resMult = 3});
    scene.Frames(5);
    // The worker moves after 5 of the 16 frames, so a target position copied at the start would
    // land the piece where he no longer is.
    scene.worker->transform().SetPosition({20.f, 0.f, 6.f});
    LogCapture log;
    // Four times the length of a flight, long enough for a second payment or a second log line to
    // show up.
    scene.Seconds(2.f);

    EXPECT_EQ(scene.balance(), 10 + 4 * 3);
    // The inventory is told the piece's own 4 units, not the 12 coins they are worth.
    EXPECT_EQ(scene.backpack->landedCounts, std::vector<int>{4});
    const std::vector<std::string> info = log.Messages(LogLevel::Info);
    EXPECT_EQ(std::count(info.begin(), info.end(), ResMoveToAbility::kDestroyCoinLog), 1);
    EXPECT_FALSE(piece.gameObject().activeSelf());
    // The count must be reset on release, or the next user of the pooled piece would get 4 units
    // instead of one.
    EXPECT_EQ(piece.count, 1) << "back in the pool as one unit";
    EXPECT_NEAR(glm::distance(piece.transform().position(), glm::vec3(20.f, 0.f, 6.f)), 0.f, 1e-4f)
        << "it landed where the worker went";
}

TEST_F(Flight, APieceSentAgainInMidFlightRestartsFromItsOldStart) {
    Resource& piece = scene.TakePiece(ResourceType::Wheat, {0.f, 0.f, 0.f});
    flight(piece).MoveTo({.position = {15.f, 0.f, 0.f}});
    // The piece is half way at x = 7.5 when it is sent elsewhere.
    scene.Frames(8);
    flight(piece).MoveTo({.position = {0.f, 0.f, 15.f}});
    scene.Frames(8);
    // Half way through the second hop, a start from where the piece then was would show x = 3.75;
    // 0 shows that the first start was kept.
    EXPECT_NEAR(piece.transform().position().x, 0.f, 1e-4f);
    EXPECT_NEAR(piece.transform().position().z, 7.5f, 1e-4f);
}

}  // namespace
}  // namespace hexisle
