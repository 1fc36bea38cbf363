// Collecting and mining: touched stock pieces and kits, the one-kit rule, kit deliveries into a
// hex, the working-hex choice, the mining layer and the mined pieces.
#include <gtest/gtest.h>

#include "fixture/backpack_rig.hpp"
#include "platform/core/log.hpp"
#include "production/upgrade_ability.hpp"
#include "world/check_state_ability.hpp"

namespace hexisle::backpack_test {
namespace {

// Checks how the worker gathers things: stock pieces and kits taken by touch, a kit handed over to
// a hex, and pieces mined from a hex. A pick-up or delivery begins with a contact and ends when a
// flight lands, so the tests look at the state right after the contact and again some seconds
// later. The derived fixtures share the same rig: one runs a table of hexes through the choice of
// a working hex, the other adds an animator and two hexes for mining.
class Collecting : public ::testing::Test {
  protected:
    Collecting() { scene.Frames(1); }

    BackpackRig rig;
    ProductionFixture& scene = rig.scene;
};

TEST_F(Collecting, ATouchedStockPieceLeavesTheStockAndPaysTwice) {
    Build& farm = scene.AddBuilding({.position = {0.f, 0.f, 30.f}});
    scene.Frames(1);
    BuildInventory& stock = *farm.GetAbility<BuildInventory>();
    Resource& piece = scene.StockPiece(stock, ResourceType::Wheat);
    scene.Frames(1);
    ASSERT_EQ(stock.GetResCount(ResourceType::Wheat), 1);

    const int before = scene.balance();
    // The contact handler is called directly and no frame runs before the checks, so leaving the
    // stock and the first payment must both happen inside this call.
    rig.collecter->ColliderEnter(*piece.GetComponent<SphereCollider>());
    EXPECT_EQ(stock.GetResCount(ResourceType::Wheat), 0);
    EXPECT_EQ(scene.balance(), before + production_test::kWheatCoins);
    scene.Seconds(2.f);
    // Two seconds let the piece land, which pays the one further coin.
    EXPECT_EQ(scene.balance(), before + production_test::kWheatCoins + 1);
}

TEST_F(Collecting, TheWorkerCarriesOneKitAtATimeAboveItsKitPoint) {
    // Placed on the worker itself, so the next step reports the touch.
    Item& first = AddKit(scene.world, kHeroAt, HexType::State_Wood, BuildType::Converter);
    scene.Frames(1);
    ASSERT_EQ(rig.kits->Items().size(), 1u);
    EXPECT_EQ(rig.kits->Items().front().get(), &first);

    Item& second = AddKit(scene.world, kHeroAt, HexType::State_Farm, BuildType::Shop);
    scene.Frames(1);
    EXPECT_EQ(rig.kits->Items().size(), 1u);
    // The refused kit must not start to fly either. Counting the carried kits alone would not show
    // that.
    EXPECT_FALSE(second.GetAbility<MiniMoveToAbility>()->IsFlying());

    scene.Seconds(1.f);
    // The kit comes to rest 0.2 above the offset point. It is also a child of that point, so it
    // moves along with the worker.
    const glm::vec3 expected = kHeroAt + kKitOffset + glm::vec3(0.f, 0.2f, 0.f);
    EXPECT_LT(glm::distance(first.transform().position(), expected), 1e-3f);
    EXPECT_EQ(first.transform().parent(), rig.collecter->PointTransform());
}

// A bare converter hex with the kit delivery, made in one batch so its unit knows the ability.
Hex& AddMill(World& world) {
    World::CreationBatch batch(world);
    GameObject& hexObject = world.CreateObject("Mill");
    hexObject.transform().SetPosition({5.f, 0.f, 0.f});
    auto& hex = hexObject.AddComponent<Hex>();
    hex.hexType = HexType::State_Wood;
    hex.hexState = HexState::Open;
    hex.buildType = BuildType::Converter;
    hexObject.AddComponent<CheckStateAbility>();
    hexObject.AddComponent<UpgradeAbility>();
    return hex;
}

TEST_F(Collecting, AKitForTheHexKindBecomesItsBuildingType) {
    Hex& hex = AddMill(scene.world);
    UpgradeAbility& delivery = *hex.GetComponent<UpgradeAbility>();
    // Same hex kind as the mill but another building, Shop instead of Converter, so a finished
    // delivery shows as a change of buildType.
    Item& kit = AddKit(scene.world, kHeroAt, HexType::State_Wood, BuildType::Shop);
    scene.Frames(1);
    scene.Seconds(1.f);
    ASSERT_EQ(rig.kits->Items().size(), 1u);

    Collider& worker = *rig.hero->GetComponent<SphereCollider>();
    // Turns the mill into a farm for one contact. The wood kit no longer matches, so the worker
    // must keep it.
    hex.hexType = HexType::State_Farm;
    delivery.ColliderEnter(worker);
    EXPECT_EQ(rig.kits->Items().size(), 1u);  // meant for another kind

    hex.hexType = HexType::State_Wood;
    LogCapture log;
    delivery.ColliderEnter(worker);
    EXPECT_TRUE(log.Contains(UpgradeAbility::kMoveLog));
    // The kit leaves the worker's list within the contact call, while the building type is checked
    // only after the flight.
    EXPECT_TRUE(rig.kits->Items().empty());
    // Taken while the kit still exists. The Ref reads as false once its object is destroyed, which
    // is how the test sees that the kit was used up.
    const Ref<Item> flying(&kit);
    scene.Seconds(3.f);
    EXPECT_EQ(hex.buildType, BuildType::Shop);
    EXPECT_FALSE(flying);
}

struct HexCase {
    const char* name;
    HexState state;
    BuildType buildType;
    // Whether a hex with this state and building must be chosen for mining.
    bool works;
};

// Each row of the table runs as a test of its own with a fresh rig, so no hex is left over from
// another row.
class WorkingHex : public Collecting, public ::testing::WithParamInterface<HexCase> {};

TEST_P(WorkingHex, OnlyAnOpenOrBuiltHexWithABuildingIsMined) {
    const HexCase& c = GetParam();
    GameObject& object = scene.world.CreateObject(c.name);
    auto& hex = object.AddComponent<Hex>();
    hex.hexState = c.state;
    hex.buildType = c.buildType;
    // Replaces the whole list with this one hex, so a result other than null can only be this hex.
    rig.mining->hexes = {hex};
    EXPECT_EQ(rig.mining->GetHexWithProps() != nullptr, c.works);
}

// The name field becomes part of the test name, so it must be unique within the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    States, WorkingHex,
    ::testing::Values(HexCase{"Open", HexState::Open, BuildType::Generator, true},
                      HexCase{"Built", HexState::Construct, BuildType::Converter, true},
                      HexCase{"ForSale", HexState::ToBuy, BuildType::Generator, false},
                      HexCase{"NoBuilding", HexState::Construct, BuildType::none, false}),
    [](const ::testing::TestParamInfo<HexCase>& param) { return std::string(param.param.name); });

// Sets up mining with a two-layer animator and two hexes. The hex for sale is first in the list,
// so the choice has to pass over it to reach the field.
class Mining : public Collecting {
  protected:
    Mining() {
        auto controller = std::make_shared<AnimatorController>();
        controller->name = "Worker";
        controller->parameters = {{"farm", AnimatorParameterType::Bool},
                                  {"chop", AnimatorParameterType::Bool}};
        AnimatorState idle;
        idle.name = "Idle";
        AnimatorLayer base;
        base.name = "Base";
        base.states = {idle};
        AnimatorLayer mining = base;
        mining.name = "Mining";
        // The layer starts without weight, so a weight of 1 in a test comes from PlayAnimation.
        mining.defaultWeight = 0.f;
        controller->layers = {base, mining};
        rig.animator->SetController(controller);
        // By HexType: none, Farm, Mines, Seafood, Gold, Wood.
        rig.mining->_animations = {"", "farm", "", "", "", "chop"};
        rig.mining->_resourceTemplate = {
            {}, production_test::PieceTemplate("Mined Wheat", ResourceType::Wheat, 2)};

        GameObject& skipped = scene.world.CreateObject("ForSale");
        skipped.AddComponent<Hex>().hexState = HexState::ToBuy;
        GameObject& field = scene.world.CreateObject("Field");
        // Six units away from the worker, so a mined piece has a real distance to fly.
        field.transform().SetPosition(kHeroAt + glm::vec3(6.f, 0.f, 0.f));
        auto& hex = field.AddComponent<Hex>();
        hex.hexType = HexType::State_Farm;
        hex.hexState = HexState::Construct;
        hex.buildType = BuildType::Generator;
        farm = hex;
        rig.mining->hexes = {*skipped.GetComponent<Hex>(), hex};
        scene.Frames(1);
    }

    Ref<Hex> farm;
};

TEST_F(Mining, PlayingRaisesTheLayerAndTheHexKindsParameterUntilStopped) {
    rig.mining->PlayAnimation();
    // Layer 1 is Mining, added after Base. Only "farm" may be set, because the chosen hex is a
    // farm.
    EXPECT_FLOAT_EQ(rig.animator->GetLayerWeight(1), 1.f);
    EXPECT_TRUE(rig.animator->GetBool("farm"));
    EXPECT_FALSE(rig.animator->GetBool("chop"));

    rig.mining->StopAnimation();
    EXPECT_FLOAT_EQ(rig.animator->GetLayerWeight(1), 0.f);
    EXPECT_FALSE(rig.animator->GetBool("farm"));
    // Stopping also empties the hex list. The weight is then raised to 1 by hand, so the 0 after
    // the next PlayAnimation shows that the call itself lowers it.
    EXPECT_TRUE(rig.mining->hexes.empty());

    // Nothing left to mine near: playing stops again.
    rig.animator->SetLayerWeight(1, 1.f);
    rig.mining->PlayAnimation();
    EXPECT_FLOAT_EQ(rig.animator->GetLayerWeight(1), 0.f);
}

TEST_F(Mining, AMinedPieceSpringsFromTheHexTowardsTheWorker) {
    rig.mining->MiningResource();
    const auto pieces = scene.world.FindObjectsOfType<ResMoveToAbility>();
    // Other pieces in the scene can carry the same ability, so the search asks for one that is in
    // flight and has the name of the mining template.
    const auto mined = std::ranges::find_if(pieces, [](ResMoveToAbility* flight) {
        return flight->IsFlying() && flight->gameObject().name() == "Mined Wheat";
    });
    ASSERT_NE(mined, pieces.end());
    EXPECT_EQ((*mined)->targetPosition(), kHeroAt);
    // One frame is enough for the piece to leave the centre of the hex.
    scene.Frames(1);
    EXPECT_GT(glm::distance((*mined)->transform().position(), farm->transform().position()), 0.f);
}

TEST_F(Mining, AFullBackpackRefusesMining) {
    // With a capacity of 0 even an empty backpack counts as full.
    rig.config->MaxCountResInventory = {0};
    LogCapture log;
    const std::size_t before = scene.world.FindObjectsOfType<ResMoveToAbility>().size();
    rig.mining->MiningResource();
    EXPECT_TRUE(log.Contains(MiningAnimateAbility::kInventoryMaxLog));
    // An unchanged number of pieces shows that the refusal comes before a piece is made.
    EXPECT_EQ(scene.world.FindObjectsOfType<ResMoveToAbility>().size(), before);
}

}  // namespace
}  // namespace hexisle::backpack_test
