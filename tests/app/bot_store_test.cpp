// The bot's worker store visits: the rule that keeps coins for hexes, and a purchase through the
// store panel that a walk onto the store hex opens.
#include "app/bot_store.hpp"

#include <gtest/gtest.h>

#include "content/scene_rig.hpp"
#include "content/small_island.hpp"
#include "interface/store/build_ui.hpp"
#include "worker/phys_move_ability.hpp"
#include "worker/player_config.hpp"
#include "world/character.hpp"

namespace hexisle {
namespace {

using content_test::SceneRig;

// Checks when the bot spends coins on worker levels and how a purchase runs. The price rule is
// tried alone on a table; the other tests start a small island, let BotStore find the store, and
// then either ask Choose for a level or call Begin and poll Act until it leaves Pending. Outcomes
// are read from the shared PlayerConfig and the rig's coins.
TEST(WorthBuying, BuysCheaplyWhileHexesCanBePaidAndWithAnyCoverWhenNoneCan) {
    constexpr float kShare = 0.25f;
    struct Case {
        const char* name;
        std::int32_t price;
        std::int32_t coins;
        bool hexAffordable;
        bool worth;
    };
    const Case cases[] = {
        {"a quarter of the coins", 25, 100, true, true},
        {"more than a quarter while a hex is affordable", 26, 100, true, false},
        {"no hex affordable: any price covered", 100, 100, false, true},
        {"not covered", 101, 100, false, false},
        {"no coins", 10, 0, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorthBuying(c.price, c.coins, c.hexAffordable, kShare), c.worth) << c.name;
}

// The mill beside the home hex carries the store and is bought already, as the bot needs.
IslandData StoreIsland() {
    IslandData island = content_test::SmallIsland();
    // Index 2 and the store's hex [-1, 0] must stay the same hex of SmallIsland; reordering its
    // hexes would leave the store on another one.
    island.hexes[2].hexState = HexState::Open;
    island.store = Json::parse(
        R"({"hex": [-1, 0], "speedCosts": [10, 20, 40, 80], "capacityCosts": [15, 30, 60, 120]})");
    return island;
}

TEST(BotStore, BuysTheCheapestWorthyLevelAtTheStoreAndTheWorkerWalksFaster) {
    SceneRig rig(StoreIsland());
    rig.StartUp();
    BotStore store;
    store.Find(rig.world);
    ASSERT_TRUE(store.HasStore());
    const std::optional<StoreChoice> choice = store.Choose(rig.coins(), true);
    ASSERT_TRUE(choice.has_value());
    // Both levels start at 0, where speed costs 10 and capacity 15, so speed is the cheaper
    // choice.
    EXPECT_EQ(choice->type, UpgradeType::speed);
    EXPECT_EQ(choice->cost, 10);

    store.Begin(choice->type);
    EXPECT_EQ(store.Act(0.0), StoreStep::Pending) << "the panel opens only at the store";
    rig.WalkOnto(store.position());
    // Read after the walk, so that the difference checked below is the purchase alone.
    const int before = rig.coins();
    StoreStep step = StoreStep::Pending;
    // At most 60 polls, the last at 59/60 s. A Failed step also ends the loop and then shows in
    // the check below. Each poll is followed by a frame so the scene can move on.
    for (int frame = 0; frame < 60 && step == StoreStep::Pending; ++frame) {
        step = store.Act(frame / 60.0);
        rig.Frames(1);
    }
    EXPECT_EQ(step, StoreStep::Bought);
    EXPECT_EQ(rig.coins(), before - 10);
    const PlayerConfig& config = *PlayerConfig::Instance();
    EXPECT_EQ(config.SpeedLevel(), 1);
    const PhysMoveAbility& walk = *config.Player->GetAbility<PhysMoveAbility>();
    // The level alone would not show that the purchase reached the worker; the walking ability
    // must carry the speed of level 1.
    EXPECT_FLOAT_EQ(walk.Speed, config.speed[1]);
}

TEST(BotStore, GivesUpWhenThePanelDoesNotOpenInTime) {
    SceneRig rig(StoreIsland());
    rig.StartUp();
    BotStore store;
    store.Find(rig.world);
    store.Begin(UpgradeType::inventory);
    // The worker never walks to the store, so one poll 0.1 s past the limit is enough to fail, and
    // the level stays 0.
    EXPECT_EQ(store.Act(BotStore::kDefaultBuySeconds + 0.1), StoreStep::Failed);
    EXPECT_EQ(PlayerConfig::Instance()->ResInventoryLevel(), 0);
}

TEST(BotStore, ChoosesNothingOnAnIslandWithoutAStoreOrAtTheLastLevels) {
    {
        // One scene at a time: the store panel registers once.
        SceneRig plain(content_test::SmallIsland());
        plain.StartUp();
        BotStore none;
        none.Find(plain.world);
        EXPECT_FALSE(none.HasStore());
        EXPECT_FALSE(none.Choose(1'000'000, false).has_value());
    }

    SceneRig rig(StoreIsland());
    rig.StartUp();
    BotStore store;
    store.Find(rig.world);
    const PlayerConfig& config = *PlayerConfig::Instance();
    // Levels index these lists, so size - 1 is the last one. With a million coins price can't be
    // the obstacle, and the empty choice must come from having no level left.
    config.SetSpeedLevel(static_cast<std::int32_t>(config.speed.size()) - 1);
    config.SetResInventoryLevel(static_cast<std::int32_t>(config.MaxCountResInventory.size()) - 1);
    EXPECT_FALSE(store.Choose(1'000'000, false).has_value());
}

}  // namespace
}  // namespace hexisle
