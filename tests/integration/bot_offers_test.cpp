// The bot answering offers and shopping at the worker store on the shipped island, and the run
// report's figures of both.
#include <gtest/gtest.h>

#include "app/offer_tally.hpp"
#include "run_rig.hpp"

namespace hexisle::integration {
namespace {

constexpr double kMinutes = 15.0;

TEST(BotOffers, ARunTakesPaidRewardOffersAndBuysWorkerUpgradesAndTheReportSaysSo) {
    LogCapture log;
    TempDir dir("bot_offers");
    auto game = StartGame(dir.path(), true);

    const BotRun run = PlayBot(game->world(), game->cellSize(), kMinutes);

    const BonusFigures& bonuses = run.summary.bonuses;
    const OfferFigures& collect = bonuses.of(OfferKind::CollectAll);
    EXPECT_GE(collect.taken, 1);
    EXPECT_GT(collect.coinsTaken, 0);
    int taken = 0;
    for (const OfferKind kind : kOfferKinds) {
        SCOPED_TRACE(OfferKindName(kind));
        const OfferFigures& offer = bonuses.of(kind);
        // An offer may still be open, or its advertisement still on screen, when the run ends.
        EXPECT_LE(offer.shown - offer.taken - offer.refused, 1);
        EXPECT_GE(offer.shown, offer.taken + offer.refused);
        EXPECT_LE(offer.taken - offer.adsWatched, 1);
        taken += offer.taken;
    }
    EXPECT_GE(taken, 3) << "an advertisement is loaded for almost every offer";

    const WorkerLevels& worker = bonuses.worker;
    EXPECT_GE(worker.upgradesBought(), 1);
    const WorkerData& tables = game->island().worker;
    EXPECT_FLOAT_EQ(worker.walkSpeed, tables.speed.at(static_cast<std::size_t>(worker.speed)));
    EXPECT_EQ(worker.backpackPieces,
              tables.MaxCountResInventory.at(static_cast<std::size_t>(worker.capacity)));

    const Json report = ReportJson(run.summary, run.samples)["summary"]["bonuses"];
    EXPECT_EQ(report["offers"]["collectAll"]["taken"], collect.taken);
    EXPECT_EQ(report["offers"]["collectAll"]["coinsTaken"], collect.coinsTaken);
    EXPECT_EQ(report["worker"]["upgradesBought"], worker.upgradesBought());
    for (const LogLine& line : log.lines())
        EXPECT_FALSE(IsFault(line)) << line.message << " (" << line.context << ")";
}

}  // namespace
}  // namespace hexisle::integration
