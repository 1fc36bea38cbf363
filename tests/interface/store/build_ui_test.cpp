// The store panel: its cells from the stored levels, purchases at the price and refusals with
// the coin-tab flash, the top level, the record lookup and the one registered panel.
#include "interface/store/build_ui.hpp"

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "store_rig.hpp"

namespace hexisle::store_test {
namespace {

// Drives the store panel through its start, its purchases and its refusals against a rig with a
// given coin balance. The stored level of an upgrade picks the entry of its price list that the
// cell shows, and a purchase charges that entry, raises the level and refreshes the cells. A
// refusal leaves coins and levels alone and flashes the coin tab instead. Tests that need other
// records or stored levels pass a callback to the rig, which applies it before the cells are made.
TEST(BuildUiInit, AFreshGameShowsTheFirstPricesWithTheBackpackFirstAndHidesThePanel) {
    StoreRig rig(1000);
    EXPECT_EQ(BuildUi::Instance(), rig.store.get());
    EXPECT_FALSE(rig.panel->activeSelf());
    ASSERT_EQ(rig.store->cells.size(), 2u);

    struct Case {
        UpgradeType type;
        std::int32_t price;
        const char* icon;
    };
    const Case cases[] = {{UpgradeType::inventory, kBackpackCost[0], "backpack"},
                          {UpgradeType::speed, kSpeedCost[0], "boots"}};
    const std::vector<Transform*>& children = rig.layout->transform().children();
    ASSERT_EQ(children.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const BuildUiCell& cell = rig.cell(i);
        EXPECT_EQ(&children[i]->gameObject(), &cell.gameObject()) << "made in order under Cells";
        EXPECT_EQ(cell.Type, cases[i].type);
        EXPECT_EQ(cell.Cost, cases[i].price);
        EXPECT_EQ(cell.TextCost->text(), std::to_string(cases[i].price));
        EXPECT_EQ(cell.IconImg->sprite().name, cases[i].icon);
    }
}

TEST(BuildUiInit, StoredLevelsPriceTheCellsOnEveryStart) {
    // The levels are written before the cells are made, and a level is an index into the price
    // list: backpack level 2 shows kBackpackCost[2], the third entry.
    StoreRig rig(0, [](BuildUi& store) {
        SettingsStore& settings = store.world().System<SettingsSystem>().store();
        settings.SetInt(PlayerConfig::kResInventoryLevelKey, 2);
        settings.SetInt(PlayerConfig::kSpeedLevelKey, 1);
    });
    EXPECT_EQ(rig.cell(0).Cost, kBackpackCost[2]);
    EXPECT_EQ(rig.cell(1).Cost, kSpeedCost[1]);
}

TEST(BuildUiBuy, APurchaseAtExactlyThePriceLeavesNothingAndRaisesTheLevel) {
    // The balance equals the price, so this fails if the affordability check asks for more coins
    // than the price instead of at least as many.
    StoreRig rig(kSpeedCost[0]);
    rig.panel->SetActive(true);
    // Refreshes the cells, so the button's state reflects the balance before it is clicked.
    rig.store->Enable();
    BuildUiCell& boots = rig.cell(1);
    ASSERT_TRUE(boots.BuyButton->interactable());
    EXPECT_TRUE(boots.BuyButton->Click()) << "the button buys";

    EXPECT_EQ(rig.balance(), 0);
    EXPECT_EQ(rig.coinLabel->text(), "0");
    EXPECT_EQ(rig.config->SpeedLevel(), 1);
    EXPECT_FLOAT_EQ(rig.movement->Speed, 7.f) << "the new level walks at once";
    EXPECT_EQ(boots.Cost, kSpeedCost[1]);
    EXPECT_EQ(boots.TextCost->text(), std::to_string(kSpeedCost[1]));
    EXPECT_FALSE(rig.coinTab->showed) << "no flash on a purchase";
    // The balance is now 0, so the backpack cell must go grey as well although it was not the one
    // bought.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(rig.cell(i).BuyButton->interactable()) << "every cell refreshed, " << i;
        EXPECT_TRUE(rig.cell(i).IconImg->sprite().name.ends_with("_off"));
    }
    // Buying one kind must not raise the stored level of the other.
    EXPECT_EQ(rig.config->ResInventoryLevel(), 0);
}

TEST(BuildUiBuy, ATopLevelStaysShownButRefusesWithTheCoinTabFlash) {
    StoreRig rig(100000);
    BuildUiCell& backpack = rig.cell(0);
    // With three prices, levels 0 and 1 charge the first two entries; at level 2 the third is on
    // show but there is no further level to buy.
    rig.store->ClickBuy(backpack);
    rig.store->ClickBuy(backpack);
    ASSERT_EQ(rig.config->ResInventoryLevel(), 2) << "three entries give two purchases";
    const std::int32_t paid = 100000 - kBackpackCost[0] - kBackpackCost[1];
    EXPECT_EQ(rig.balance(), paid);
    EXPECT_EQ(backpack.Cost, kBackpackCost[2]);
    EXPECT_EQ(backpack.IconImg->sprite().name, "backpack_off");
    EXPECT_FALSE(backpack.BuyButton->interactable());
    EXPECT_FALSE(rig.coinTab->showed);

    // Called directly, because the button is no longer interactable and a click on it would not
    // get through. The refusal has to hold in ClickBuy itself, not just in the button's state.
    rig.store->ClickBuy(backpack);
    EXPECT_EQ(rig.config->ResInventoryLevel(), 2);
    EXPECT_EQ(rig.balance(), paid) << "the last price is shown, never charged";
    EXPECT_TRUE(rig.coinTab->showed);
    EXPECT_TRUE(rig.coinTab->gameObject().activeSelf());
    EXPECT_TRUE(rig.cell(1).BuyButton->interactable()) << "the other kind is still for sale";
}

TEST(BuildUiBuy, TooFewCoinsChargeNothingAndFlashTheCoinTab) {
    // One coin short of the price, the nearest balance that must still be refused.
    StoreRig rig(kBackpackCost[0] - 1);
    rig.store->Enable();
    BuildUiCell& backpack = rig.cell(0);
    EXPECT_FALSE(backpack.BuyButton->interactable());
    EXPECT_EQ(backpack.IconImg->sprite().name, "backpack_off");

    rig.store->ClickBuy(backpack);
    EXPECT_EQ(rig.balance(), kBackpackCost[0] - 1);
    EXPECT_EQ(rig.config->ResInventoryLevel(), 0);
    EXPECT_TRUE(rig.coinTab->showed);
    // Frames have to pass before the tab goes away, as its hiding is timed and not part of the
    // refusal.
    rig.Frames(150);
    EXPECT_FALSE(rig.coinTab->showed) << "a flash, not a stay";
    EXPECT_FALSE(rig.coinTab->gameObject().activeSelf());
}

TEST(BuildUiRecords, TheLaterRecordOfAKindWinsAndAKindWithoutOneGetsNoCell) {
    StoreRig rig(1000, [](BuildUi& store) {
        // Two records of the same kind and none for the backpack, so the single cell is the boots,
        // at index 0 here rather than the usual 1.
        store.upgradeHexes = {Record(UpgradeType::speed, {1, 2, 3}, "old"),
                              Record(UpgradeType::speed, {40, 50, 60}, "new")};
    });
    ASSERT_EQ(rig.store->cells.size(), 1u);
    BuildUiCell& boots = rig.cell(0);
    EXPECT_EQ(boots.Type, UpgradeType::speed);
    EXPECT_EQ(boots.Cost, 40);
    rig.store->ClickBuy(boots);
    // The price comes from the later record: 1000 - 40 = 960. The earlier one would have left 999.
    EXPECT_EQ(rig.balance(), 960);
    EXPECT_EQ(boots.Cost, 50);
    // No "_off" ending, since 960 coins still cover the next price of 50.
    EXPECT_EQ(boots.IconImg->sprite().name, "new");
}

TEST(BuildUiRecords, ALevelWithoutAPriceWarnsAndCannotBeBought) {
    // Declared before the rig, because the warning is raised while the rig is being set up.
    LogCapture log;
    StoreRig rig(1000, [](BuildUi& store) {
        // A single price with a stored level of 1: index 1 is past the end of the list, so there
        // is nothing to show or charge.
        store.upgradeHexes = {Record(UpgradeType::inventory, {100}, "backpack")};
        store.world().System<SettingsSystem>().store().SetInt(PlayerConfig::kResInventoryLevelKey,
                                                              1);
    });
    ASSERT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    BuildUiCell& backpack = rig.cell(0);
    EXPECT_EQ(backpack.TextCost->text(), "");
    // Refused despite 1000 coins, so an empty price must not be taken as free.
    rig.store->ClickBuy(backpack);
    EXPECT_EQ(rig.balance(), 1000);
    EXPECT_EQ(rig.config->ResInventoryLevel(), 1);
    EXPECT_TRUE(rig.coinTab->showed);
}

TEST(BuildUiInit, ASecondPanelGoesAndTheFirstStaysRegistered) {
    StoreRig rig;
    GameObject& other = rig.world.CreateObject("SecondStoreUi");
    auto& second = other.AddComponent<BuildUi>();
    second.UiCellTemplate = CellTemplate();
    second.upgradeHexes = {Record(UpgradeType::speed, kSpeedCost, "boots")};
    // Watches the object without keeping it alive, so its destruction can be seen after the frame
    // below.
    const Ref<GameObject> doomed(other);
    // Started by hand with a template and a record in place, so it is the panel already
    // registered, not missing data, that makes this one go.
    second.Init();
    rig.Frames(1);
    EXPECT_TRUE(doomed.IsMissing());
    EXPECT_EQ(BuildUi::Instance(), rig.store.get());
}

}  // namespace
}  // namespace hexisle::store_test
