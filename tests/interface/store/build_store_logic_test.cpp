// The store's trigger volume: the panel opens for the steered worker with empty hands, is decided
// on entry only, refreshes its cells on entry and closes on leaving.
#include "interface/store/build_store_logic.hpp"

#include <gtest/gtest.h>

#include "production/item.hpp"
#include "store_rig.hpp"

namespace hexisle::store_test {
namespace {

// Walks a worker in and out of the store's trigger volume and watches the panel and its buy
// buttons. Entry does two things: it refreshes the cells against the current balance, and it opens
// the panel if the worker's hands are empty. Neither is repeated while the worker stays inside, so
// a change in coins or cargo shows up only on the next entry. Leaving closes the panel.
TEST(BuildStoreLogic, EmptyHandsOpenThePanelWithFreshCellsAndLeavingClosesIt) {
    StoreRig rig(0);
    rig.store->Enable();
    ASSERT_FALSE(rig.cell(1).BuyButton->interactable());
    rig.coins->SetSoftResource(kSpeedCost[0]);
    EXPECT_FALSE(rig.cell(1).BuyButton->interactable()) << "coins alone do not refresh";

    rig.WalkTo(kStoreAt);
    EXPECT_TRUE(rig.panel->activeSelf());
    EXPECT_EQ(rig.store->_character, rig.worker);
    EXPECT_EQ(rig.storeHex->_character, rig.worker);
    // The balance equals the first boots price, which is enough for cell 1 but not for the
    // backpack in cell 0.
    EXPECT_FALSE(rig.cell(0).BuyButton->interactable());
    EXPECT_TRUE(rig.cell(1).BuyButton->interactable());

    rig.WalkTo(kAway);
    EXPECT_FALSE(rig.panel->activeSelf()) << "closed without a purchase";
}

TEST(BuildStoreLogic, CarryingAKitKeepsThePanelShutWhileInsideButStillRefreshesIt) {
    StoreRig rig(kSpeedCost[0]);
    GameObject& kitObject = rig.world.CreateObject("Kit");
    Item& kit = kitObject.AddComponent<Item>();
    rig.kits->AddIteam(kit);

    rig.WalkTo(kStoreAt);
    EXPECT_FALSE(rig.panel->activeSelf());
    EXPECT_TRUE(rig.cell(1).BuyButton->interactable()) << "refreshed though hidden";

    rig.kits->RemoveIteam(kit);
    rig.Frames(10);
    EXPECT_FALSE(rig.panel->activeSelf()) << "decided on entry only";

    // The worker has to leave and come back, because emptying the hands inside the volume triggers
    // no new decision.
    rig.WalkTo(kAway);
    rig.WalkTo(kStoreAt);
    EXPECT_TRUE(rig.panel->activeSelf());
}

TEST(BuildStoreLogic, OnlyTheSteeredWorkerCounts) {
    StoreRig rig(1000);
    struct Case {
        const char* name;
        bool character;
    };
    // Both visitors carry the player tag and a collider and stand inside the volume, so neither
    // the tag nor a Character component is enough to open the panel.
    for (const Case c : {Case{"Crate", false}, Case{"Helper", true}}) {
        SCOPED_TRACE(c.name);
        GameObject& visitor = rig.world.CreateObject(c.name);
        visitor.SetTag(std::string(Character::kPlayerTag));
        visitor.transform().SetPosition(kStoreAt);
        visitor.AddComponent<SphereCollider>().SetRadius(0.5f);
        if (c.character)
            visitor.AddComponent<Character>();  // a worker nobody steers
        rig.Frames(2);
        EXPECT_FALSE(rig.panel->activeSelf());
        EXPECT_FALSE(rig.storeHex->_character);
        // Removed at once, so the crate is no longer in the volume when the helper arrives.
        rig.world.DestroyImmediate(visitor);
    }
}

}  // namespace
}  // namespace hexisle::store_test
