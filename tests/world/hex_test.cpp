// The hex record: its stored upgrade level and level queries, the editing labels, and the grid
// cell with its coordinates and two-way neighbour slots.
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/text.hpp"
#include "world/cost_editor_updater.hpp"
#include "world/hex.hpp"
#include "world/hex_cell.hpp"

namespace hexisle {
namespace {

// Gives each field its own number range (1, 10, 20, 30) plus the entry's index, so a wrong field
// or a wrong entry shows in the value. Entry 2 holds 3, 12, 22 and 32. A count of zero gives an
// empty table, not a null one.
std::shared_ptr<const UpgradeLevels> Levels(int count) {
    auto levels = std::make_shared<UpgradeLevels>();
    for (int i = 0; i < count; ++i) {
        UpgradeStats stats;
        stats.timeConverting = 1.f + static_cast<float>(i);
        stats.timeMining = 10.f + static_cast<float>(i);
        stats.timeAutoMining = 20.f + static_cast<float>(i);
        stats.convertK = 30 + i;
        levels->upgrades.push_back(stats);
    }
    return levels;
}

// The world is declared first because the hex and the store are references into it: members are
// initialized in this order, and the world must exist before either is fetched.
class HexRecord : public ::testing::Test {
  protected:
    World world;
    Hex& hex = world.CreateObject("Hex").AddComponent<Hex>();
    SettingsStore& store = world.System<SettingsSystem>().store();
};

// The level lives in the settings store and not in the hex, under a key that ends in the hex id.
// The id must therefore be set before a level is read or written, and an absent key reads as 0.
TEST_F(HexRecord, TheUpgradeLevelIsStoredUnderTheHexId) {
    hex.hexId = 7;
    EXPECT_EQ(hex.Level_upgrade(), 0) << "absent key";
    hex.SetLevel_upgrade(1);
    EXPECT_EQ(store.GetInt("hex_level_upgrade7"), 1);
    EXPECT_EQ(hex.Level_upgrade(), 1);
}

// GetLevelUpgradeMax gives the number of entries, while levels count from 0, so with three entries
// level 2 is the top. An empty table counts as being at the top already at level 0.
TEST_F(HexRecord, TheTopLevelIsTheLastEntryOfTheTable) {
    struct Case {
        int entries;
        int level;
        bool top;
    };
    for (const Case c : {Case{3, 0, false}, Case{3, 1, false}, Case{3, 2, true}, Case{1, 0, true},
                         Case{0, 0, true}}) {
        hex.upgrades = Levels(c.entries);
        hex.SetLevel_upgrade(c.level);
        EXPECT_EQ(hex.GetLevelUpgradeMax(), c.entries);
        EXPECT_EQ(hex.IsMaxLevelUpgrade(), c.top) << c.entries << " entries, level " << c.level;
    }
}

TEST_F(HexRecord, LevelGettersReadTheEntryAtTheStoredLevel) {
    hex.upgrades = Levels(3);
    // Level 2 selects the third entry. Both converting getters read the same field, so both give
    // 3.
    hex.SetLevel_upgrade(2);
    EXPECT_FLOAT_EQ(hex.GetUpTimeConvert(), 3.f);
    EXPECT_FLOAT_EQ(hex.GetUpTimeConverting(), 3.f);
    EXPECT_FLOAT_EQ(hex.GetUpTimeMining(), 12.f);
    EXPECT_FLOAT_EQ(hex.GetUpTimeAutoMining(), 22.f);
    EXPECT_EQ(hex.GetUpConvertK(), 32);
    // Setting a level does not check it against the table. The error only comes when a getter
    // reads the entry, here index 3 of a table with indices 0 to 2.
    hex.SetLevel_upgrade(3);
    EXPECT_THROW((void)hex.GetUpTimeMining(), std::out_of_range) << "a level past the table";
}

TEST_F(HexRecord, EditingLabelsShowPricesAndTheBuildingTagInTheHexColour) {
    auto& updater = world.CreateObject("Labels").AddComponent<CostEditorUpdater>();
    updater.costVisual = world.CreateObject("Cost").AddComponent<Text>();
    updater.buildType = world.CreateObject("Tag").AddComponent<Text>();
    hex.updater = updater;
    hex.costPurchase = 12;
    hex.costBuildPurchase = 40;
    hex.hexType = HexType::State_Gold;
    hex.buildType = BuildType::Converter;

    hex.UpdateEditingLabels();
    // The purchase price stands on the first line and the building price on the second.
    EXPECT_EQ(updater.costVisual->text(), "12\n40");
    EXPECT_EQ(updater.buildType->text(), "CONV");
    EXPECT_EQ(updater.buildType->color(), Color(1.f, 0.92156863f, 0.015686275f, 1.f));

    // With no type, the label must be cleared: the old tag and colour may not remain from the
    // update before.
    hex.hexType = HexType::none;
    hex.buildType = BuildType::none;
    hex.UpdateEditingLabels();
    EXPECT_EQ(updater.buildType->text(), "");
    EXPECT_EQ(updater.buildType->color(), Color(0.f));
}

// Only the first cell is told about its neighbours; the opposite slot of the other cell is filled
// by the same call. South-east pairs with north-west, and west with east. A slot that was never
// set gives null.
TEST(HexCell, SettingANeighbourLinksTheOppositeSlotToo) {
    World world;
    HexCell& cell = world.CreateObject("Cell").AddComponent<HexCell>();
    HexCell& southEast = world.CreateObject("SE").AddComponent<HexCell>();
    HexCell& west = world.CreateObject("W").AddComponent<HexCell>();
    EXPECT_EQ(cell.GetNeigbor(Direction::NE), nullptr);

    cell.SetNeighbor(Direction::SE, southEast);
    cell.SetNeighbor(Direction::W, west);
    EXPECT_EQ(cell.GetNeigbor(Direction::SE), &southEast);
    EXPECT_EQ(southEast.GetNeigbor(Direction::NW), &cell);
    EXPECT_EQ(west.GetNeigbor(Direction::E), &cell);
}

TEST(HexCell, CoordinatesCompareMemberByMemberAndShowOnTheLabel) {
    EXPECT_EQ((HexCell::Coord{1, 2, 3}), (HexCell::Coord{1, 2, 3}));
    // The members are the same numbers in another order, so a comparison by sum or as a set would
    // wrongly find them equal.
    EXPECT_NE((HexCell::Coord{1, 2, 3}), (HexCell::Coord{1, 3, 2}));

    World world;
    HexCell& cell = world.CreateObject("Cell").AddComponent<HexCell>();
    cell.TextCoord = world.CreateObject("Label").AddComponent<Text>();
    // A negative member checks that the sign reaches the label, where each coordinate gets a line
    // of its own.
    cell.Coords = {4, -1, 7};
    cell.SetTextCoord();
    EXPECT_EQ(cell.TextCoord->text(), "4\n-1\n7");
}

}  // namespace
}  // namespace hexisle
