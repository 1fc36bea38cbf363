// Building kits in the game scene: shown with their region, picked up by touch, delivered by
// walking onto the hex they are for (through its purchase trigger), refused by a hex of another
// kind, and a delivery or a pick-up across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/kit_destination.hpp"
#include "content/kit_island.hpp"
#include "content/scene_rig.hpp"
#include "content/temp_store.hpp"
#include "interface/pop_up_manager.hpp"
#include "interface/pop_up_refund.hpp"
#include "platform/ui/button.hpp"
#include "production/item.hpp"
#include "worker/inventory_ability.hpp"
#include "world/build.hpp"

namespace hexisle::content_test {
namespace {

// Positions to walk to, for a cell size of 1. The coordinates have to agree with the layout in
// kit_island.hpp, where the bakery is at (0,-1) and the lodge at (-1,1).
const glm::vec3 kHome = CellCentre(0, 0);
const glm::vec3 kFarm = CellCentre(1, 0);
const glm::vec3 kMill = CellCentre(-1, 0);
const glm::vec3 kBakery = CellCentre(0, -1);
const glm::vec3 kLodge = CellCentre(-1, 1);

// The worker's steps on the kit island; each walk goes by the home hex, as the hexes around it
// do not touch each other.
struct KitPlay {
    // The restart tests pass the same store folder to two plays in turn, so the second starts from
    // what the first saved.
    explicit KitPlay(IslandData island = KitIsland(), const std::filesystem::path& store = {})
        : rig(std::move(island), store) {
        rig.StartUp();
        rig.Seconds(0.5f);
    }

    // The last 0.2 seconds leave time for a touch to be handled before the caller checks its
    // effect.
    void Visit(glm::vec3 at) {
        rig.WalkOnto(kHome);
        rig.WalkOnto(at);
        rig.Seconds(0.2f);
    }
    // Stands on the hex for its purchase time and half a second more, 1.5 seconds for a kit site.
    // The ASSERT leaves only this helper, so a test goes on after a failed purchase.
    void Buy(glm::vec3 at, const char* path) {
        Visit(at);
        rig.Seconds(rig.hex(path).timePurchase + 0.5f);
        ASSERT_EQ(rig.hex(path).hexState, HexState::Open) << path;
    }
    // Walks off the bought hex and onto it again, so its purchase trigger reports an entry.
    void StepOnto(glm::vec3 at) {
        // Visit passes over the home hex first, and that is what takes the worker off the bought
        // hex. The second afterwards gives the kit time to land.
        Visit(at);
        rig.Seconds(1.f);
    }

    // Looks the worker up on each call, so the list is the current one.
    [[nodiscard]] const std::vector<Ref<Item>>& carried() const {
        return rig.worker().GetComponent<InventoryAbility>()->Items();
    }

    SceneRig rig;
};

TEST(KitScene, AKitLiesShownOnItsHexAndIsPickedUpByTouch) {
    KitPlay play;
    GameObject* lying = play.rig.world.Find(kBakeryKitPath);
    ASSERT_NE(lying, nullptr) << "the meadow is open from the start";
    // Kept so the carried item can be compared with this very kit, not just with one of the same
    // kind.
    const Ref<Item> kit(lying->GetComponent<Item>());
    EXPECT_EQ(kit->hexType, HexType::State_Farm);
    EXPECT_EQ(kit->buildType, BuildType::Converter);
    EXPECT_EQ(play.rig.hex(kBakeryPath).buildType, BuildType::none)
        << "a site waiting for its kit has no building type and shows no site";
    EXPECT_EQ(KitDestination(play.rig.world, *kit), nullptr) << "the bakery is not bought yet";

    // The bakery's kit lies on the farm hex, so stepping there is enough to pick it up.
    play.Visit(kFarm);
    ASSERT_EQ(play.carried().size(), 1u);
    EXPECT_EQ(play.carried().front().get(), kit.get());
    play.rig.Seconds(0.5f);
    EXPECT_EQ(kit->transform().parent(), &play.rig.object("Worker/KitPoint").transform())
        << "it rides on the worker's kit point";

    // The lodge's kit lies on the mill, so this step touches a second kit while the first is still
    // carried.
    play.Visit(kMill);
    EXPECT_EQ(play.carried().size(), 1u) << "a second kit stays where it lies";
    EXPECT_NE(play.rig.world.Find(kLodgeKitPath), nullptr);
}

TEST(KitScene, WalkingOntoItsBoughtHexDeliversTheKitAndTheConverterCanBeRaised) {
    KitPlay play;
    // The reference tests false once its item is destroyed, which the check after the delivery
    // relies on.
    const Ref<Item> kit(play.rig.object(kBakeryKitPath).GetComponent<Item>());
    play.Visit(kFarm);
    play.Buy(kBakery, kBakeryPath);
    Hex& bakery = play.rig.hex(kBakeryPath);
    EXPECT_EQ(play.carried().size(), 1u) << "bought while standing on it: no entry yet";
    // Buying the hex is what gives the kit a destination; before the purchase the same call
    // returns null.
    EXPECT_EQ(KitDestination(play.rig.world, *kit), &bakery);
    EXPECT_FALSE(bakery.build);

    play.StepOnto(kBakery);
    EXPECT_TRUE(play.carried().empty());
    EXPECT_FALSE(kit) << "a landed kit leaves play";
    EXPECT_EQ(bakery.buildType, BuildType::Converter);
    ASSERT_TRUE(bakery.build) << "the hex entered its state again and raised its building";
    EXPECT_EQ(bakery.build->Name, "Bakery");

    // Read after the site was paid for, so the fall is the building's price of 20 alone, without
    // the 10 for the site.
    const int coins = play.rig.coins();
    ASSERT_TRUE(play.rig.object(kBakeryButton).GetComponent<Button>()->Click());
    EXPECT_EQ(bakery.hexState, HexState::Construct);
    EXPECT_EQ(play.rig.coins(), coins - kBakeryPrice);
}

TEST(KitScene, TheKitThatRaisesANewConverterBringsItsRefundOffer) {
    KitPlay play;
    play.Visit(kFarm);
    play.Buy(kBakery, kBakeryPath);
    const PopUpManager& offers = *PopUpManager::Instance();
    ASSERT_TRUE(offers.popUpRefund);
    EXPECT_FALSE(offers.popUpRefund->gameObject().activeSelf())
        << "the site bought without its kit has no building to refund yet";

    play.StepOnto(kBakery);
    ASSERT_TRUE(play.rig.hex(kBakeryPath).build);
    // The offer belongs to the arrival of the building: it was hidden after the purchase and shows
    // once the kit has raised something to refund.
    EXPECT_TRUE(offers.popUpRefund->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(play.rig.world.clock().timeScale(), 0.f);
}

TEST(KitScene, AHexOfAnotherKindLeavesTheKitWithTheWorker) {
    KitPlay play;
    play.Visit(kFarm);
    ASSERT_EQ(play.carried().size(), 1u);
    play.Buy(kLodge, kLodgePath);
    // This is the same entry that delivers the kit at the bakery, so the refusal comes from the
    // hex's kind and not from a missing trigger.
    play.StepOnto(kLodge);
    EXPECT_EQ(play.carried().size(), 1u) << "the farm kit does not fit a wood hex";
    EXPECT_EQ(play.rig.hex(kLodgePath).buildType, BuildType::none);
    EXPECT_FALSE(play.rig.hex(kLodgePath).build);
}

TEST(KitScene, ADeliveryOutlivesARestartAndItsKitDoesNotComeBack) {
    const TempStore store{"hexisle_kits_"};
    {
        // The inner scope ends the first game before the second one opens the same store.
        KitPlay first(KitIsland(), store.path);
        first.Visit(kFarm);
        first.Buy(kBakery, kBakeryPath);
        first.StepOnto(kBakery);
        ASSERT_TRUE(first.rig.hex(kBakeryPath).build);
    }
    KitPlay again(KitIsland(), store.path);
    Hex& bakery = again.rig.hex(kBakeryPath);
    EXPECT_EQ(bakery.hexState, HexState::Open);
    EXPECT_EQ(bakery.buildType, BuildType::Converter);
    ASSERT_TRUE(bakery.build);
    EXPECT_NE(again.rig.world.Find(kBakeryButton), nullptr) << "its purchase panel is back";
    // The island starts with two kits, so one item in the whole world means the delivered kit was
    // not laid out again.
    EXPECT_EQ(again.rig.world.FindObjectsOfType<Item>(true).size(), 1u)
        << "only the lodge's kit is left";
}

TEST(KitScene, AKitCarriedWhenTheGameClosesLiesAgainWhereItLay) {
    const TempStore store{"hexisle_kits_"};
    // Declared outside the scope, since the position must outlast the first game to be compared
    // with the second.
    glm::vec3 lay{0.f};
    {
        KitPlay first(KitIsland(), store.path);
        lay = first.rig.object(kBakeryKitPath).transform().position();
        first.Visit(kFarm);
        ASSERT_EQ(first.carried().size(), 1u);
    }
    KitPlay again(KitIsland(), store.path);
    EXPECT_TRUE(again.carried().empty());
    const GameObject* kit = again.rig.world.Find(kBakeryKitPath);
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->transform().position(), lay);
}

// A game saved before kits were added to the island, with the bakery already built.
TEST(KitScene, ASiteBuiltBeforeItsKitExistedKeepsItsBuilding) {
    const TempStore store{"hexisle_kits_"};
    {
        IslandData island = KitIsland();
        island.kits.clear();
        // KitIsland inserts its two sites at index 3, bakery first. With no kits in the island the
        // site keeps its building type, so opening it is enough to get its purchase button.
        island.hexes[3].hexState = HexState::Open;  // the bakery
        KitPlay first(std::move(island), store.path);
        ASSERT_TRUE(first.rig.object(kBakeryButton).GetComponent<Button>()->Click());
        ASSERT_EQ(first.rig.hex(kBakeryPath).hexState, HexState::Construct);
    }
    // The island now has its kits again, but the saved Construct state must win over the rule that
    // a site waits for its kit.
    KitPlay again(KitIsland(), store.path);
    EXPECT_EQ(again.rig.hex(kBakeryPath).hexState, HexState::Construct);
    ASSERT_TRUE(again.rig.hex(kBakeryPath).build);
    EXPECT_EQ(again.rig.world.Find(kBakeryKitPath), nullptr) << "its kit has nowhere to go";
}

}  // namespace
}  // namespace hexisle::content_test
