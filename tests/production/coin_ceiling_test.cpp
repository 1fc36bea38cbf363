// A balance or stock that reaches the top of its 32-bit integer stays there instead of wrapping
// negative, for every kind of payment that adds to it.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "fixture/production_fixture.hpp"
#include "production/build_inventory.hpp"
#include "production/res_move_to_ability.hpp"

namespace hexisle {
namespace {

using production_test::ProductionFixture;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct CoinCeiling : ::testing::Test {
    ProductionFixture scene;
    CoinCeiling() { scene.Frames(1); }
};

TEST_F(CoinCeiling, ALandingPieceStopsTheBalanceAtItsMaximum) {
    // The balance has room for 5 coins while the piece is worth three times kMax, so both the
    // product and the sum go past 32 bits.
    scene.coins->SetSoftResource(kMax - 5);
    Resource& piece = scene.TakePiece(ResourceType::Fish, {0.f, 0.f, 0.f});
    piece.count = kMax;
    piece.GetAbility<ResMoveToAbility>()->MoveTo({.targetTransform = &scene.worker->transform(),
                                                  .resInventory = scene.backpack.get(),
                                                  .isNeedDestroy = true,
                                                  .resMult = 3});
    // A flight takes half a second, so the piece has long landed by then.
    scene.Seconds(2.f);
    EXPECT_EQ(scene.balance(), kMax);
    EXPECT_EQ(scene.store().GetInt("TestRes"), kMax) << "stored as the same integer";
}

TEST_F(CoinCeiling, AFullStockKeepsItsCountAndCollectingItStopsTheBalanceAtItsMaximum) {
    const std::int32_t hexId = 1;
    // The count is written to the store before the building is added, so the stock starts full by
    // loading it and no pieces are needed.
    scene.store().SetInt(BuildInventory::StockKey(hexId, ResourceType::Wheat), kMax);
    Build& farm = scene.AddBuilding({.hexId = hexId});
    scene.Frames(1);
    BuildInventory& stock = *farm.GetAbility<BuildInventory>();
    ASSERT_EQ(stock.GetResCount(ResourceType::Wheat), kMax);

    // One unit more than the maximum is the smallest step that would wrap to a negative count.
    stock.AddResource(ResourceType::Wheat);
    EXPECT_EQ(stock.GetResCount(ResourceType::Wheat), kMax);
    EXPECT_EQ(stock.GetResCountToReceive(), kMax) << "its worth in coins, too";

    // One coin of room is left, so any payment for the full stock overshoots the top.
    scene.coins->SetSoftResource(kMax - 1);
    stock.CollectAll(scene.character.get(), 2);
    EXPECT_EQ(scene.balance(), kMax);
}

}  // namespace
}  // namespace hexisle
