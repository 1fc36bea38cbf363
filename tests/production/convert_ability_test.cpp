// Converters and shops on entry: the marking report and the delivering one, the tab hint, and
// which ability answers which hex.
#include "production/convert_ability.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixture/converter_rig.hpp"

namespace hexisle {
namespace {

using convert_test::ConverterPlan;
using convert_test::ConverterRig;

// Walks a worker on and off building hexes and checks how an entry treats the carried pieces, the
// resource tab and the coin balance. The first entry on a hex just marks it as the last converter;
// a later entry on that marked hex hands over the input resource. Tests therefore add the
// buildings, settle the scene, load the worker and then walk, in that order. Flights and flashes
// take time, so results that depend on them are read after some seconds have been run.
struct Converting : ::testing::Test {
    ConverterRig scene;

    Converting() {
        // A visible part, so the tab's flash lasts long enough to be seen.
        TabRes& wheat = scene.rig.tab(ResourceType::Wheat);
        wheat.VisTransform =
            scene.rig.scene.world.CreateObject("Visual", &wheat.transform()).transform();
    }
    [[nodiscard]] TabRes& wheatTab() const { return scene.rig.tab(ResourceType::Wheat); }
};

TEST_F(Converting, TheFirstEntryMarksTheHexAndTheNextEntryThereDelivers) {
    ConvertAbility& a = scene.AddConverter({.name = "BakeryA", .hexId = 1, .at = {0.f, 0.f, 0.f}});
    ConvertAbility& b = scene.AddConverter({.name = "BakeryB", .hexId = 2, .at = {5.f, 0.f, 0.f}});
    scene.Settle();
    // The references are kept from the start, because after the delivery the pieces are no longer
    // in the carried list and could not be found there.
    std::vector<Ref<Resource>> wheat{scene.Carry(ResourceType::Wheat),
                                     scene.Carry(ResourceType::Wheat)};
    scene.Carry(ResourceType::Fish);

    scene.WalkOnto(a);
    EXPECT_EQ(scene.lastConverter(), a.unit()->hex.get());
    // Entering b while a is marked moves the mark instead of delivering, so what counts is which
    // hex is marked, not how many entries there have been.
    scene.WalkOnto(b);
    EXPECT_EQ(scene.lastConverter(), b.unit()->hex.get());
    EXPECT_EQ(scene.Listed(ResourceType::Wheat), 2) << "marking takes nothing";

    // The worker already stands on b, so he has to leave before walking there can count as another
    // entry.
    scene.WalkAway();
    const int balance = scene.rig.scene.balance();
    scene.WalkOnto(b);
    EXPECT_EQ(scene.Listed(ResourceType::Wheat), 0);
    EXPECT_EQ(scene.Listed(ResourceType::Fish), 1) << "only the input resource goes";
    EXPECT_EQ(scene.rig.backpack->count_Resources()[IndexOf(ResourceType::Wheat)], 0);
    EXPECT_TRUE(wheatTab().showed) << "nothing of the input is left: the hint flashes";

    scene.rig.scene.Seconds(2.f);
    // Two wheat pieces of one unit each add 2 and the fish adds 1, so the balance ends 3 higher.
    EXPECT_EQ(scene.rig.scene.balance(), balance + 2 + 1)
        << "each wheat landing in the bakery pays its count; the fish lands on the worker";
    for (const Ref<Resource>& piece : wheat) {
        ASSERT_TRUE(piece);
        EXPECT_TRUE(piece->gameObject().activeSelf()) << "left where it landed, not pooled";
        EXPECT_EQ(piece->transform().position(), b.transform().position());
    }
}

TEST_F(Converting, WithNothingOfTheInputCarriedTheDeliveryOnlyFlashesItsTab) {
    ConvertAbility& bakery = scene.AddConverter({});
    scene.Settle();
    scene.Carry(ResourceType::Fish);
    scene.WalkOnto(bakery);
    EXPECT_FALSE(wheatTab().showed) << "the marking report shows nothing";
    scene.WalkAway();
    scene.WalkOnto(bakery);
    EXPECT_TRUE(wheatTab().showed);
    EXPECT_TRUE(wheatTab().gameObject().activeSelf());
    EXPECT_EQ(scene.Listed(ResourceType::Fish), 1);

    // The 2.5 seconds outlast the flash, after which both the flag and the tab's object must be
    // off.
    scene.rig.scene.Seconds(2.5f);
    EXPECT_FALSE(wheatTab().showed);
    EXPECT_FALSE(wheatTab().gameObject().activeSelf()) << "the flash ends hidden";
}

struct ServedCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    BuildType hexBuildType;
    BuildType servedType;
    bool reacts;
};

struct ServedHexes : Converting, ::testing::WithParamInterface<ServedCase> {};

TEST_P(ServedHexes, OnlyAnAbilityServingTheHexsBuildingTypeReacts) {
    const ServedCase& c = GetParam();
    ConvertAbility& building =
        scene.AddConverter({.hexBuildType = c.hexBuildType, .servedType = c.servedType});
    scene.Settle();
    scene.Carry(ResourceType::Wheat);
    // Two entries are needed: the first could only mark the hex, and the wheat would stay even
    // with a matching ability.
    scene.WalkOnto(building);
    scene.WalkAway();
    scene.WalkOnto(building);
    // With crossed types no hex is ever marked and the one wheat piece stays listed; with matching
    // types the second entry takes it.
    EXPECT_EQ(scene.lastConverter() != nullptr, c.reacts);
    EXPECT_EQ(scene.Listed(ResourceType::Wheat), c.reacts ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Converting, ServedHexes,
    ::testing::Values(
        ServedCase{"Converter", BuildType::Converter, BuildType::Converter, true},
        ServedCase{"Shop", BuildType::Shop, BuildType::Shop, true},
        ServedCase{"ShopAbilityOnConverterHex", BuildType::Converter, BuildType::Shop, false},
        ServedCase{"ConverterAbilityOnShopHex", BuildType::Shop, BuildType::Converter, false}),
    [](const ::testing::TestParamInfo<ServedCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace hexisle
