// The game scene built from island data: its wiring, the start-up, a purchase on foot, a
// producing farm and a restart from the stored progress.
#include <gtest/gtest.h>

#include <string>

#include "content/island_generator.hpp"
#include "content/island_loader.hpp"
#include "content/scene_rig.hpp"
#include "content/small_island.hpp"
#include "content/temp_store.hpp"
#include "platform/core/log.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "production/build_inventory.hpp"
#include "worker/joystick.hpp"
#include "world/build.hpp"
#include "world/character.hpp"
#include "world/hex_grid_geometry.hpp"
#include "world/states.hpp"

namespace hexisle::content_test {
namespace {

// The two constants address different things: this one is a key for SceneRig::hex, the next a full
// object path from the root of the scene.
constexpr const char* kFarmPath = "Meadow/Farm";
constexpr const char* kSiteButton = "Island/Meadow/Farm/Build/Wheat Field/SitePanel/Button";

// Builds the key for SceneRig::hex. A hex outside every region is found by its bare name, without
// a leading slash.
std::string PathOf(const HexData& data) {
    return data.region.empty() ? data.name : data.region + "/" + data.name;
}

// Visibility is judged by whether World::Find gives an object for the path, so this does not tell
// a hidden object from one that was never made.
bool Shown(const SceneRig& rig, const std::string& path) {
    return rig.world.Find("Island/" + path) != nullptr;
}

// The title is changed only on the second region, Forest. Its state name and stored key must still
// be built from the name, since a key built from the title would lose saved progress whenever a
// title was reworded.
TEST(GameScene, ARegionsLabelShowsItsTitleWhileItsNameStaysItsKey) {
    IslandData island = SmallIsland();
    island.regions[1].title = "Old Forest";
    SceneRig rig(island);
    const States& forest = *rig.object("Island/Forest").GetComponent<States>();
    EXPECT_EQ(forest.stateName, "Forest");
    EXPECT_EQ(forest.OpenedKey(), "Forest" + std::string(States::kOpenedSuffix));
    EXPECT_EQ(rig.object("RegionMarks/Forest/Label").GetComponent<Text>()->text(), "Old Forest");
}

TEST(GameScene, EveryHexOfTheDataHasItsHexWithTheDataValuesAndNothingWarns) {
    // The capture starts before the rig is built, so warnings given while the scene is put
    // together count as well.
    LogCapture log;
    const IslandData island = SmallIsland();
    SceneRig rig(island);
    // The comparison comes before StartUp because start-up changes states: a Close hex beside a
    // bought one becomes ToBuy and would no longer match its data.
    for (const HexData& data : island.hexes) {
        SCOPED_TRACE(data.name);
        const Hex& hex = rig.hex(PathOf(data));
        EXPECT_EQ(hex.hexType, data.hexType);
        EXPECT_EQ(hex.buildType, data.buildType);
        EXPECT_EQ(hex.hexState, data.hexState);
        EXPECT_EQ(hex.costPurchase, data.costPurchase);
        EXPECT_EQ(hex.costBuildPurchase, data.costBuildPurchase);
        EXPECT_EQ(hex.timePurchase, data.timePurchase);
        // The table is compared only for presence: a hex has one exactly when its data names one.
        EXPECT_EQ(static_cast<bool>(hex.upgrades), !data.upgrades.empty());
        // The expected place is computed with the island's own cell size. Only x and z are
        // compared, so the height is left open.
        const glm::vec3 centre = HexCellCentre(data.q, data.r, island.cellSize);
        EXPECT_EQ(hex.transform().position().x, centre.x);
        EXPECT_EQ(hex.transform().position().z, centre.z);
    }
    EXPECT_EQ(rig.worker().tag(), Character::kPlayerTag);
    EXPECT_NE(rig.world.Find("Canvas/Tabs/CoinTab/Label"), nullptr);
    EXPECT_NE(rig.world.Find("Canvas/Tabs/WheatTab"), nullptr);
    EXPECT_NE(rig.world.Find("FollowCamera"), nullptr);
    rig.StartUp();
    rig.Seconds(1.f);
    // Error lines here are the design's diagnostics (the count of open hexes).
    EXPECT_EQ(log.Count(LogLevel::Warning), 0)
        << testing::PrintToString(log.Messages(LogLevel::Warning));
}

// The shipped island and a generated one carry every kind of hex, building and piece.
TEST(GameScene, TheShippedAndAGeneratedIslandStartUpWithoutWarnings) {
    // The loop variable is a copy, because the elements of an initializer list are const and could
    // not be moved from; the copy is handed to the rig below.
    for (IslandData island : {LoadIslandFile(DefaultIslandPath()), GenerateIsland(300, 1)}) {
        SCOPED_TRACE(island.source);
        // Taken before the island is moved into the rig, after which its list of hexes can no
        // longer be relied on.
        const std::size_t hexes = island.hexes.size();
        LogCapture log;
        SceneRig rig(std::move(island));
        rig.StartUp();
        rig.Seconds(2.f);
        ASSERT_TRUE(rig.registry().isInitialized);
        EXPECT_EQ(rig.registry().hexes.size(), hexes);
        EXPECT_GT(rig.registry().GetOpenHexCount(), 0);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0)
            << testing::PrintToString(log.Messages(LogLevel::Warning));
    }
}

// States and looks are checked in pairs: a hex for sale shows its Sale object and not its Hidden
// one, and a hex of a region not yet open shows the reverse.
TEST(GameScene, StartUpBringsEveryHexIntoItsStartingStateWithItsLook) {
    SceneRig rig(SmallIsland());
    rig.StartUp();
    ASSERT_TRUE(rig.registry().isInitialized);
    EXPECT_EQ(rig.registry().hexes.size(), 5u);
    EXPECT_EQ(rig.hex("Meadow/Home").hexState, HexState::Open);
    // Close hexes touching a bought one are for sale after the first physics steps.
    EXPECT_EQ(rig.hex(kFarmPath).hexState, HexState::ToBuy);
    EXPECT_EQ(rig.hex("Meadow/Mill").hexState, HexState::ToBuy);
    // Woods belongs to a region that is not open, so it stays Hided and is not offered for sale.
    EXPECT_EQ(rig.hex("Forest/Woods").hexState, HexState::Hided);
    EXPECT_TRUE(Shown(rig, "Meadow/Home/Visual"));
    EXPECT_TRUE(Shown(rig, "Meadow/Farm/Sale"));
    EXPECT_FALSE(Shown(rig, "Meadow/Farm/Hidden"));
    EXPECT_TRUE(Shown(rig, "Forest/Woods/Hidden"));
    EXPECT_FALSE(Shown(rig, "Forest/Woods/Opened"));
    // The price label must show the same number that the purchase takes, here read back as text.
    EXPECT_EQ(rig.object("Island/Meadow/Farm/Sale/Price").GetComponent<Text>()->text(),
              std::to_string(kFarmPrice));
    EXPECT_EQ(rig.object("Canvas/Tabs/CoinTab/Label").GetComponent<Text>()->text(),
              std::to_string(kStartCoins));
}

TEST(GameScene, TheWorkerWalkingOntoAHexForSaleBuysItAtItsExactPrice) {
    SceneRig rig(SmallIsland());
    rig.StartUp();
    // Gives the physics steps time to put the farm up for sale before the worker arrives.
    rig.Seconds(0.5f);
    rig.WalkOnto(rig.hex(kFarmPath).transform().position());
    // The worker must stay for the whole purchase time. The half second beyond it would also
    // reveal coins still being taken after the price was paid.
    rig.Seconds(rig.hex(kFarmPath).timePurchase + 0.5f);
    EXPECT_TRUE(IsBought(rig.hex(kFarmPath).hexState));
    EXPECT_EQ(rig.coins(), kStartCoins - kFarmPrice);
    ASSERT_TRUE(rig.hex(kFarmPath).build);
    EXPECT_EQ(rig.hex(kFarmPath).build->Name, "Wheat Field");
}

TEST(GameScene, ABoughtFarmProducesPiecesThatTheWorkerCollectsIntoCoins) {
    IslandData island = SmallIsland();
    // Index 1 is the farm. Starting it as Open skips the purchase on foot and leaves only the
    // building site to pay for.
    island.hexes[1].hexState = HexState::Open;
    SceneRig rig(std::move(island));
    rig.StartUp();
    // The click is carried out at once: state and coins are checked on the next lines without a
    // frame in between.
    ASSERT_TRUE(rig.object(kSiteButton).GetComponent<Button>()->Click());
    EXPECT_EQ(rig.hex(kFarmPath).hexState, HexState::Construct);
    EXPECT_EQ(rig.coins(), kStartCoins - kFarmSitePrice);

    // Three whole periods plus a margin guarantee at least three pieces, without fixing the exact
    // count.
    rig.Seconds(3.f * kFarmPeriod + 0.5f);
    const BuildInventory& stock = *rig.hex(kFarmPath).build->GetAbility<BuildInventory>();
    const int stocked = stock.GetResCount(ResourceType::Wheat);
    EXPECT_GE(stocked, 3);
    const int before = rig.coins();
    rig.WalkOnto(rig.hex(kFarmPath).transform().position());
    rig.Seconds(1.5f);
    // The farm goes on producing while the worker collects, so the stock need not be empty, only
    // smaller than before.
    EXPECT_LT(stock.GetResCount(ResourceType::Wheat), stocked);
    const int earned = rig.coins() - before;
    // For the same reason the earnings may exceed the stock counted earlier. They must cover at
    // least that stock and come in whole pieces, so the remainder by the price of one piece is
    // zero.
    EXPECT_GE(earned, kWheatCoins * stocked);
    EXPECT_EQ(earned % kWheatCoins, 0);
}

TEST(GameScene, TheUpgradePanelShowsAtTheUpgradePointAndSellsTheNextLevelWithItsLook) {
    IslandData island = SmallIsland();
    // In the Construct state the farm already has its building, which is dereferenced just below.
    island.hexes[1].hexState = HexState::Construct;
    SceneRig rig(std::move(island));
    rig.StartUp();
    Build& farm = *rig.hex(kFarmPath).build;
    const std::string building = "Island/Meadow/Farm/Build/Wheat Field/";
    // The panel must be absent until the worker stands at the upgrade point; otherwise finding it
    // afterwards would prove nothing.
    EXPECT_EQ(rig.world.Find(building + "UpgradePanel"), nullptr);
    rig.WalkOnto(rig.object(building + "UpgradePoint").transform().position());
    rig.Seconds(0.2f);
    const Text& price = *rig.object(building + "UpgradePanel/Button/Price").GetComponent<Text>();
    EXPECT_EQ(price.text(), std::to_string(kSecondLevelPrice));
    const int before = rig.coins();
    ASSERT_TRUE(rig.object(building + "UpgradePanel/Button").GetComponent<Button>()->Click());
    EXPECT_EQ(rig.coins(), before - kSecondLevelPrice);
    // Levels count from zero, so 1 is the second level, matching kSecondLevelPrice above and index
    // 1 of the heights below.
    EXPECT_EQ(rig.hex(kFarmPath).Level_upgrade(), 1);
    EXPECT_EQ(farm.visual->gameObject().GetComponent<MeshFilter>()->mesh().size.y,
              kLevelHeights[1]);
}

TEST(GameScene, ARestartFromTheSameStoreKeepsTheBoughtHexes) {
    const TempStore store{"hexisle_scene_"};
    {
        // The scope ends the first run before the second one opens the same store, so the second
        // can know of the purchase only through what was stored.
        SceneRig first(SmallIsland(), store.path);
        first.StartUp();
        first.Seconds(0.5f);
        first.WalkOnto(first.hex(kFarmPath).transform().position());
        first.Seconds(first.hex(kFarmPath).timePurchase + 0.5f);
        ASSERT_EQ(first.hex(kFarmPath).hexState, HexState::Open);
    }
    SceneRig again(SmallIsland(), store.path);
    again.StartUp();
    EXPECT_EQ(again.hex(kFarmPath).hexState, HexState::Open);
    EXPECT_TRUE(again.hex(kFarmPath).build);
    // Mill must be for sale again straight after start-up, since the restored hexes make their
    // neighbours available just as the starting ones do.
    EXPECT_EQ(again.hex("Meadow/Mill").hexState, HexState::ToBuy);
    // The price is gone once: restoring the farm must neither charge for it again nor give the
    // coins back.
    EXPECT_EQ(again.coins(), kStartCoins - kFarmPrice);
}

}  // namespace
}  // namespace hexisle::content_test
