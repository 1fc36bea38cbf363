// The help panel on H and its "?" button, and Escape answering the top-most thing open: an
// offer with its plain button, then the help, then the store.
#include <string>

#include <gtest/gtest.h>

#include "content/help_content.hpp"
#include "content/interface_prefab.hpp"
#include "content/offer_answers.hpp"
#include "content/scene_rig.hpp"
#include "content/small_island.hpp"
#include "interface/guide/help_overlay.hpp"
#include "interface/store/build_ui.hpp"
#include "platform/services/ad_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/event_system.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle::content_test {
namespace {

// Both events are queued before the single frame runs, so that frame sees a complete press and no
// key stays held for the next call.
void Press(SceneRig& rig, Key key) {
    rig.world.System<EventSystem>().PushKeyDown(key);
    rig.world.System<EventSystem>().PushKeyUp(key);
    rig.Frames(1);
}

// The farm stands built from the start, so the first offer, a collect-all, has a stock to offer.
IslandData ProducingStoreIsland() {
    IslandData island = StoreIsland();
    // The farm is looked up by name, so the order of hexes in the island data does not matter.
    for (HexData& hex : island.hexes)
        if (hex.name == "Farm")
            hex.hexState = HexState::Construct;
    return island;
}

// The steps build on one another: the help is left open by the button, then the store and an offer
// open as well, and each later Escape must close exactly one of the three.
TEST(BackAndHelpKeys, HelpTogglesAndEscapeClosesTheTopMostThingOpen) {
    SceneRig rig(ProducingStoreIsland());
    rig.StartUp();
    const std::string canvas(kCanvasName);
    const HelpOverlay* overlay = rig.world.FindObjectOfType<HelpOverlay>();
    ASSERT_NE(overlay, nullptr);
    const GameObject& help = *overlay->panel;
    EXPECT_EQ(help.name(), kHelpPanelName);
    EXPECT_FALSE(help.activeSelf());
    Press(rig, Key::H);
    EXPECT_TRUE(help.activeSelf());
    Press(rig, Key::H);
    EXPECT_FALSE(help.activeSelf());
    ASSERT_TRUE(
        rig.object(canvas + "/" + std::string(kHelpButtonName)).GetComponent<Button>()->Click());
    EXPECT_TRUE(help.activeSelf());

    const GameObject& store = BuildUi::Instance()->gameObject();
    rig.WalkOnto(HexCellCentre(-1, 0, 1.f));
    ASSERT_TRUE(store.activeSelf());
    // Advances second by second and stops as soon as an offer opens. The first is due at about 30
    // s, so 35 leaves some room and still bounds the wait.
    for (int second = 0; second < 35 && !FindOpenOffer(); ++second)
        rig.Seconds(1.f);
    ASSERT_TRUE(FindOpenOffer().has_value());

    Press(rig, Key::Escape);
    EXPECT_FALSE(FindOpenOffer().has_value());
    // A placeholder would mean an ad is on screen, so Escape must have answered with the plain
    // button and not with the reward.
    EXPECT_FALSE(rig.world.System<AdSystem>().sdk().placeholder()) << "the plain button, no ad";
    EXPECT_FLOAT_EQ(rig.world.clock().timeScale(), 1.f);
    EXPECT_TRUE(help.activeSelf()) << "one press closes one thing";
    EXPECT_TRUE(store.activeSelf());

    Press(rig, Key::Escape);
    EXPECT_FALSE(help.activeSelf());
    EXPECT_TRUE(store.activeSelf());
    Press(rig, Key::Escape);
    EXPECT_FALSE(store.activeSelf());
    // An extra press guards against Escape acting as a toggle that reopens what it has just
    // closed.
    Press(rig, Key::Escape);
    EXPECT_FALSE(help.activeSelf()) << "with nothing open Escape opens nothing";
}

}  // namespace
}  // namespace hexisle::content_test
