// UpgradeAbility: which hexes take the worker's kit, what the landing changes, and the landing
// kept for the next start.
#include "production/upgrade_ability.hpp"

#include <string>

#include <gtest/gtest.h>

#include "fixture/production_fixture.hpp"
#include "production/item.hpp"
#include "production/mini_move_to_ability.hpp"
#include "worker/inventory_ability.hpp"
#include "world/check_state_ability.hpp"

namespace hexisle {
namespace {

using production_test::ProductionFixture;

// The defaults describe an open hex with no building that waits for nothing, and a farm kit for a
// converter that is refused. Each case names only what differs from that.
struct KitCase {
    std::string name;
    HexState state = HexState::Open;
    BuildType hexBuild = BuildType::none;
    BuildType awaited = BuildType::none;
    // Compared with the hex's own type, which the test sets to State_Farm in every case.
    HexType kitHex = HexType::State_Farm;
    BuildType kitBuild = BuildType::Converter;
    bool taken = false;
};

// GoogleTest finds this overload by argument lookup and shows the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const KitCase& kitCase, std::ostream* out) {
    *out << kitCase.name;
}

class KitDelivery : public ::testing::TestWithParam<KitCase> {};

TEST_P(KitDelivery, TheHexTakesOnlyAKitThatFitsIt) {
    const KitCase& c = GetParam();
    ProductionFixture scene;
    Hex* hex = nullptr;
    UpgradeAbility* receiver = nullptr;
    Collider* carrierBody = nullptr;
    InventoryAbility* hands = nullptr;
    Ref<Item> kit;
    {
        World::CreationBatch batch(scene.world);
        GameObject& site = scene.world.CreateObject("Site");
        hex = &site.AddComponent<Hex>();
        hex->hexType = HexType::State_Farm;
        hex->hexState = c.state;
        hex->buildType = c.hexBuild;
        site.AddComponent<CheckStateAbility>();
        receiver = &site.AddComponent<UpgradeAbility>();
        receiver->awaitedBuildType = c.awaited;

        GameObject& carrier = scene.world.CreateObject("Carrier");
        carrier.transform().SetPosition({1.f, 0.f, 0.f});
        carrier.AddComponent<Character>();
        hands = &carrier.AddComponent<InventoryAbility>();
        carrierBody = &carrier.AddComponent<SphereCollider>();

        GameObject& crate = scene.world.CreateObject("Kit", &carrier.transform());
        auto& item = crate.AddComponent<Item>();
        item.hexType = c.kitHex;
        item.buildType = c.kitBuild;
        crate.AddComponent<SphereCollider>();
        crate.AddComponent<MiniMoveToAbility>();
        kit = item;
    }
    scene.Frames(1);
    hands->AddIteam(*kit);
    // The crate hangs below the carrier but has no Character of its own, so its collider must not
    // pass for the carrier arriving. The call is made directly, so no physics contact is needed.
    receiver->ColliderEnter(*kit->GetComponent<SphereCollider>());
    EXPECT_EQ(hands->Items().size(), 1u) << "a collider without a Character is ignored";

    receiver->ColliderEnter(*carrierBody);
    // The kit needs time to land, and the hex changes with the landing, so the results are read a
    // second later.
    scene.Seconds(1.f);
    EXPECT_EQ(hands->Items().empty(), c.taken);
    EXPECT_EQ(static_cast<bool>(kit), !c.taken) << "a landed kit leaves play";
    // A landed kit replaces the building type even where one was set: a converter that takes a
    // shop kit becomes a shop. A refused kit leaves the type as it was.
    const BuildType expected = c.taken ? c.kitBuild : c.hexBuild;
    EXPECT_EQ(hex->buildType, expected);
    EXPECT_EQ(scene.store().HasKey(receiver->DeliveredKey()), c.taken);
    if (c.taken) {
        // The building is stored as the number of its enum value, so renumbering BuildType would
        // change what existing saves mean.
        EXPECT_EQ(scene.store().GetInt(receiver->DeliveredKey()), static_cast<int>(expected));
    }
}

// Two kinds of hex accept a kit. An open converter takes one of its own hex type, even for a
// different building, and a hex without a building takes exactly the building it awaits. The last
// case has both a converter and the same awaited type, and a kit for that type is refused.
const KitCase kKitCases[] = {
    {.name = "AConverterTakesAShopKitOfItsKind",
     .hexBuild = BuildType::Converter,
     .kitBuild = BuildType::Shop,
     .taken = true},
    {.name = "AConverterForSaleRefuses",
     .state = HexState::ToBuy,
     .hexBuild = BuildType::Converter},
    {.name = "ABuiltConverterRefuses",
     .state = HexState::Construct,
     .hexBuild = BuildType::Converter},
    {.name = "AGeneratorRefuses", .hexBuild = BuildType::Generator},
    {.name = "AKitOfAnotherKindIsRefused",
     .hexBuild = BuildType::Converter,
     .kitHex = HexType::State_Wood},
    {.name = "AWaitingHexTakesItsKit", .awaited = BuildType::Converter, .taken = true},
    {.name = "AWaitingHexRefusesAnotherBuilding",
     .awaited = BuildType::Converter,
     .kitBuild = BuildType::Shop},
    {.name = "ADeliveredHexWaitsNoMore",
     .hexBuild = BuildType::Converter,
     .awaited = BuildType::Converter},
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, so a new case name must keep to that.
INSTANTIATE_TEST_SUITE_P(UpgradeAbility, KitDelivery, ::testing::ValuesIn(kKitCases),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace hexisle
