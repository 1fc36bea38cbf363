// Building purchase and upgrades on the fixture island: the site's price, the upgrade table's
// prices and meshes, the panel in the upgrade volume, its refresh, and the boost effect.
#include <gtest/gtest.h>

#include "fixture/purchase_rig.hpp"
#include "platform/core/log.hpp"
#include "platform/render/mesh_filter.hpp"

namespace hexisle::purchase_test {
namespace {

// Checks buying a building and raising its level through the same button clicks, worker moves and
// passing time that the game uses. A click changes coins, the hex's state or level, and the panel,
// and the tests read each of these back. The rig owns the island, so the island reference is
// declared after it. Level writes the stored level straight to the hex, and the upgrade ability
// takes it up through Check, through a refresh or when the worker enters.
class BuildingPurchase : public ::testing::Test {
  protected:
    PurchaseIsland rig;
    fixture::FixtureIsland& island = rig.island;

    // Reads the object's own active flag, so a hidden parent would not show here.
    [[nodiscard]] bool Shown(const Ref<GameObject>& object) const { return object->activeSelf(); }
    [[nodiscard]] std::string Price(const PurchasePanelAbility& seller) const {
        return seller.textCost->text();
    }
    void Level(std::int32_t level) { island.hex("Farm").SetLevel_upgrade(level); }
};

TEST_F(BuildingPurchase, TheSiteSellsAtTheHexPriceOnlyWhenTheBalanceCoversIt) {
    BuyBuildAbility& site = rig.site();
    EXPECT_EQ(site.cost, 50);
    EXPECT_EQ(Price(site), "50");
    EXPECT_TRUE(Shown(site.visualUI));

    // One coin short of the price of 50: the click must leave state, balance and effect alone.
    island.SetCoins(49);
    site.upButton->Click();
    EXPECT_EQ(island.state("Farm"), HexState::Open);
    EXPECT_EQ(island.coins(), 49);
    EXPECT_FALSE(Shown(site.LvlUpFx));

    // A balance equal to the price is enough and ends at exactly 0.
    island.SetCoins(50);
    site.upButton->Click();
    EXPECT_EQ(island.state("Farm"), HexState::Construct);
    EXPECT_EQ(island.coins(), 0);
    EXPECT_FALSE(Shown(site.visualUI));
    EXPECT_TRUE(site.sound_cash->isPlaying());
    EXPECT_TRUE(Shown(site.LvlUpFx));
    // Checked at 1.9 and 2.1 seconds, which brackets the time at which the effect hides.
    island.Seconds(1.9f);
    EXPECT_TRUE(Shown(site.LvlUpFx));
    island.Seconds(0.2f);
    EXPECT_FALSE(Shown(site.LvlUpFx));
}

TEST_F(BuildingPurchase, EachLevelChargesTheNextEntryAndShowsItsOwnMesh) {
    BuyUpgradeAbility& upgrade = rig.upgrade();
    MeshFilter& point = *upgrade.meshFilterUpgradePoint;
    // The price table is indexed by the level being bought, so at level 0 the cost is entry 1,
    // while the mesh is that of the present level.
    EXPECT_EQ(upgrade.cost, kUpgradePrices[1]);
    EXPECT_EQ(point.mesh(), LevelMesh(0));

    LogCapture log;
    // The balance has to cover entries 1 and 3; level 2 is set directly below and costs nothing.
    island.SetCoins(1000);
    upgrade.upButton->Click();
    EXPECT_EQ(island.hex("Farm").Level_upgrade(), 1);
    EXPECT_EQ(island.coins(), 1000 - kUpgradePrices[1]);
    EXPECT_EQ(point.mesh(), LevelMesh(1));
    EXPECT_EQ(upgrade.cost, kUpgradePrices[2]);
    EXPECT_EQ(Price(upgrade), std::to_string(kUpgradePrices[2]));
    EXPECT_TRUE(log.Contains("LevelBuild: 1"));

    Level(2);
    // Check makes the ability read the level set from outside, so the next click buys level 3.
    upgrade.Check();
    // Shown by hand so that the hiding at the top level can be seen.
    upgrade.visualUI->SetActive(true);
    const int before = island.coins();
    upgrade.upButton->Click();
    EXPECT_EQ(island.hex("Farm").Level_upgrade(), 3);
    EXPECT_EQ(island.coins(), before - kUpgradePrices[3]);
    EXPECT_EQ(point.mesh(), LevelMesh(3));
    EXPECT_FALSE(Shown(upgrade.visualUI));

    // At the top the price stays and a stray click stores no level past the table.
    EXPECT_EQ(upgrade.cost, kUpgradePrices[3]);
    upgrade.upButton->Click();
    EXPECT_EQ(island.hex("Farm").Level_upgrade(), 3);
    EXPECT_EQ(island.coins(), before - kUpgradePrices[3]);
}

TEST_F(BuildingPurchase, AnUpgradeTooDearDoesNothing) {
    BuyUpgradeAbility& upgrade = rig.upgrade();
    // One coin below the price, the nearest balance that must fail.
    island.SetCoins(kUpgradePrices[1] - 1);
    upgrade.upButton->Click();
    EXPECT_EQ(island.hex("Farm").Level_upgrade(), 0);
    EXPECT_EQ(island.coins(), kUpgradePrices[1] - 1);
    EXPECT_FALSE(Shown(upgrade.LvlUpFx));
}

TEST_F(BuildingPurchase, TheUpgradePanelFollowsTheWorkerInAndOutOfItsVolume) {
    BuyUpgradeAbility& upgrade = rig.upgrade();
    upgrade.visualUI->SetActive(false);

    // Still a site: the upgrade panel waits for the building.
    island.PutWorkerOn("Farm");
    // The worker's entry is reported through the running world, so frames have to pass before the
    // panel is read.
    island.Frames(2);
    EXPECT_FALSE(Shown(upgrade.visualUI));
    EXPECT_FALSE(upgrade.IsRefreshing());
    // Stepping off first makes the later return a new entry into the volume, now with the building
    // bought.
    island.PutWorkerAway();
    island.Frames(2);

    island.SetCoins(50);
    rig.site().upButton->Click();
    island.PutWorkerOn("Farm");
    island.Frames(2);
    // The purchase left no coins, so the panel shows whether or not the upgrade can be paid for.
    EXPECT_TRUE(Shown(upgrade.visualUI));
    EXPECT_TRUE(upgrade.IsRefreshing());

    // The refresh reads a level changed behind its back within a second.
    Level(1);
    // Slightly more than a second, to take in one refresh.
    island.Seconds(1.1f);
    EXPECT_EQ(upgrade.cost, kUpgradePrices[2]);

    island.PutWorkerAway();
    island.Frames(2);
    EXPECT_FALSE(Shown(upgrade.visualUI));
    EXPECT_FALSE(upgrade.IsRefreshing());
    // With the worker gone the refresh has stopped, so the cost still belongs to level 1 although
    // level 2 is stored.
    Level(2);
    island.Seconds(1.1f);
    EXPECT_EQ(upgrade.cost, kUpgradePrices[2]);

    island.PutWorkerOn("Farm");
    island.Frames(2);
    EXPECT_TRUE(upgrade.IsRefreshing());
    // Two frames are far less than a second, so the new cost comes from entering and not from a
    // later refresh.
    EXPECT_EQ(upgrade.cost, kUpgradePrices[3]);
}

TEST_F(BuildingPurchase, AtTheTopTheRefreshHidesThePanelAtOnce) {
    BuyUpgradeAbility& upgrade = rig.upgrade();
    island.SetCoins(50);
    rig.site().upButton->Click();
    Level(3);
    Collider& worker = *island.workerFeet().GetComponent<SphereCollider>();
    // Called directly, so no frame passes between entry and check; at level 3 there is nothing
    // left to sell.
    upgrade.ColliderEnter(worker);
    EXPECT_FALSE(Shown(upgrade.visualUI));
    // A refresh interval later the panel must still be hidden.
    island.Seconds(1.1f);
    EXPECT_FALSE(Shown(upgrade.visualUI));
    upgrade.ColliderExit(worker);
    EXPECT_FALSE(upgrade.IsRefreshing());
}

TEST_F(BuildingPurchase, TheRelayReportsOnlyThePlayer) {
    UIPlayerTrigger& relay = *rig.farm().GetAbility<UIPlayerTrigger>();
    int entered = 0;
    int left = 0;
    // The connections are declared after the counters their handlers capture, so they are
    // destroyed before them.
    ScopedConnection in = relay.ColliderEnter.Connect([&](Collider&) { ++entered; });
    ScopedConnection out = relay.ColliderExit.Connect([&](Collider&) { ++left; });

    GameObject& stranger = island.world.CreateObject("Stranger");
    stranger.AddComponent<SphereCollider>().SetRadius(0.2f);
    // The stranger stands in the middle of the farm, so its silence comes from who it is and not
    // from distance.
    stranger.transform().SetPosition(island.hex("Farm").transform().position());
    island.Frames(2);
    EXPECT_EQ(entered, 0);

    island.PutWorkerOn("Farm");
    island.Frames(2);
    // The number of entries is left open; what matters is that the exits below match it.
    EXPECT_GT(entered, 0);
    island.PutWorkerAway();
    island.Frames(2);
    EXPECT_EQ(left, entered);
}

TEST_F(BuildingPurchase, TheBoostEffectShowsOnlyOnABuiltBuilding) {
    ShowFxAbility& boost = *rig.farm().GetAbility<ShowFxAbility>();
    // Asking for the effect on an unbuilt site has no result and is not remembered: it is still
    // hidden right after the purchase and needs a new request.
    boost.ShowFx(true);
    EXPECT_FALSE(Shown(boost.Fx));

    island.SetCoins(50);
    rig.site().upButton->Click();
    EXPECT_FALSE(Shown(boost.Fx));
    boost.ShowFx(true);
    EXPECT_TRUE(Shown(boost.Fx));
    boost.ShowFx(false);
    EXPECT_FALSE(Shown(boost.Fx));
}

}  // namespace
}  // namespace hexisle::purchase_test
