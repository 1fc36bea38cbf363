// The game scene's panels built from island data: the store with its prices on its hex, the
// offer schedule, a reward button showing the advertisement, the cheats switch, and the store
// and offers sections refused with the path of the mistake.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/content_options.hpp"
#include "content/island_file_error.hpp"
#include "content/offer_answers.hpp"
#include "content/offer_section.hpp"
#include "content/scene_rig.hpp"
#include "content/small_island.hpp"
#include "content/store_content.hpp"
#include "content/store_section.hpp"
#include "content/tools_content.hpp"
#include "interface/ads/video_ad.hpp"
#include "interface/offers/pop_up_collect_all.hpp"
#include "interface/pop_up_manager.hpp"
#include "interface/store/build_ui.hpp"
#include "interface/store/build_ui_cell.hpp"
#include "platform/services/ad_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "worker/joystick.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle::content_test {
namespace {

// The farm stands built from the start, so the first collect-all has a stock to offer.
IslandData ProducingIsland() {
    IslandData island = SmallIsland();
    for (HexData& hex : island.hexes)
        if (hex.name == "Farm")
            hex.hexState = HexState::Construct;
    return island;
}

TEST(GameScenePanels, TheStoreSellsEachUpgradeKindAtItsFirstPriceOnTheStoreHex) {
    SceneRig rig(StoreIsland());
    rig.StartUp();
    BuildUi& store = *BuildUi::Instance();
    EXPECT_EQ(store.gameObject().name(), kStorePanelName);
    // Fatal, because the cells are read by index below.
    ASSERT_EQ(store.cells.size(), 2u);
    EXPECT_EQ(store.cells[0]->Type, UpgradeType::inventory);
    EXPECT_EQ(store.cells[0]->TextCost->text(), "15");
    EXPECT_EQ(store.cells[1]->Type, UpgradeType::speed);
    EXPECT_EQ(store.cells[1]->TextCost->text(), "10");
    EXPECT_FALSE(store.gameObject().activeSelf()) << "hidden until the worker reaches the store";

    // The store stands on the hex at (-1,0); stepping onto it shows the panel.
    rig.WalkOnto(HexCellCentre(-1, 0, 1.f));
    ASSERT_TRUE(store.gameObject().activeSelf());
    const int before = rig.coins();
    ASSERT_TRUE(store.cells[0]->BuyButton->Click());
    // The purchase takes the price shown, 15, and the cell moves on to its next price, 30.
    EXPECT_EQ(rig.coins(), before - 15);
    EXPECT_EQ(store.cells[0]->TextCost->text(), "30");

    // Leaving the store's hex hides the panel again.
    rig.WalkOnto(HexCellCentre(0, 0, 1.f));
    EXPECT_FALSE(store.gameObject().activeSelf());
}

TEST(GameScenePanels, TheFirstCollectAllOfferOpensAfterThirtySecondsOfGameTime) {
    SceneRig rig(ProducingIsland());
    rig.StartUp();
    const GameObject& panel = PopUpManager::Instance()->popUpCollect->gameObject();
    // The two waits bracket the thirty seconds: closed at 29.8, open by 30.1.
    rig.Seconds(29.8f);
    EXPECT_FALSE(panel.activeSelf());
    rig.Seconds(0.3f);
    EXPECT_TRUE(panel.activeSelf());
    // An open offer stops the game clock, and answering it has to set it running again.
    EXPECT_FLOAT_EQ(rig.world.clock().timeScale(), 0.f);

    ASSERT_EQ(FindOpenOffer()->panel, "PopUpCollectAll");
    // Answers the offer with a refusal, which closes it just as a player would.
    EXPECT_TRUE(AnswerOpenOffer(false));
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FLOAT_EQ(rig.world.clock().timeScale(), 1.f) << "scripted play goes on";
    EXPECT_FALSE(FindOpenOffer().has_value());
    // With no offer open there is nothing to answer, and the call reports that by returning false.
    EXPECT_FALSE(AnswerOpenOffer(true));
}

// The island's folder holds the advertising account beside the island file.
struct AccountFolder {
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    AccountFolder()
        : folder(std::filesystem::temp_directory_path() /
                 ("hexisle_panels_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        // The contents do not matter, as the test builds its island in memory; the file marks the
        // folder in which the account is looked for.
        std::ofstream(folder / "island.json") << "{}";
        std::ofstream(folder / "ads.json")
            << R"({"sdkKey": ")" << std::string(86, 'k')
            << R"(", "rewardedAdUnitId": "0123456789abcdef", "interstitialAdUnitId": "fedcba9876543210"})";
    }
    // Removes the folder with everything in it, so a test must keep this object alive for as long
    // as its scene may read the account.
    ~AccountFolder() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST(GameScenePanels, ARewardButtonShowsTheAdvertisementAndItsRewardLandsOnTheButton) {
    // Declared before the rig, so it is destroyed after it and the folder outlasts the scene.
    const AccountFolder account;
    IslandData island = ProducingIsland();
    // The account is found through the island's source path, so pointing it into the folder is
    // what brings ads.json into the scene.
    island.source = (account.folder / "island.json").string();
    SceneRig rig(std::move(island));
    VideoAd& ads = *VideoAd::Instance();
    // Already filled in before StartUp, so the account is read while the scene is being built.
    EXPECT_EQ(ads.RewardedAdUnitId, "0123456789abcdef");
    ASSERT_EQ(ads.RewardLists.size(), 4u) << "one entry per offer's reward button";
    rig.StartUp();
    // Just past the thirty seconds at which the first collect-all offer opens.
    rig.Seconds(30.1f);
    PopUpCollectAll& offer = *PopUpManager::Instance()->popUpCollect;
    ASSERT_TRUE(offer.gameObject().activeSelf());
    AdSdk& sdk = rig.world.System<AdSystem>().sdk();
    ASSERT_TRUE(sdk.IsReady(AdFormat::Rewarded, ads.RewardedAdUnitId));

    // Coins and stock worth are both read before the click, since the click pays out and closes
    // the offer.
    const int before = rig.coins();
    const int worth = offer.StocksWorth();
    ASSERT_TRUE(offer.ButtonCollectAll->Click());
    // The placeholder stands for the advertisement on show. The coins are already paid at this
    // point, while the button's own value is still false.
    EXPECT_TRUE(sdk.placeholder().has_value());
    EXPECT_FALSE(offer.gameObject().activeSelf());
    EXPECT_EQ(rig.coins(), before + PopUpCollectAll::kRewardMultiplier * worth);
    const AdButton* mark = ads.RewardLists.front().adButton.get();
    EXPECT_FALSE(ads.GetValue(mark));
    // Long enough for the advertisement to end; only then does the value kept for the button turn
    // true.
    rig.Seconds(6.f);
    EXPECT_FALSE(sdk.placeholder().has_value());
    EXPECT_TRUE(ads.GetValue(mark));
}

TEST(GameScenePanels, TheCheatsButtonStaysOnlyInRunsStartedWithCheats) {
    // Both settings run the same steps, so the button's absence without cheats is checked against
    // a scene that does show it with them.
    for (const bool cheats : {false, true}) {
        SCOPED_TRACE(cheats);
        World world;
        world.MakeCurrent();
        // Set before the scene is registered and opened, so the option is in place when the canvas
        // is built.
        world.System<ContentOptions>().cheatsEnabled = cheats;
        RegisterGameScene(world, std::make_shared<const IslandData>(SmallIsland()));
        OpenGameScene(world);
        EXPECT_EQ(world.Find("Canvas/" + std::string(kCheatsButtonName)) != nullptr, cheats);
    }
}

TEST(GameScenePanels, StoreAndOffersSectionsWithMistakesAreRefusedAtTheirPath) {
    struct Case {
        const char* store;
        const char* offers;
        const char* path;
    };
    // A case has one mistake in one section and null in the other. The paths count from zero:
    // "/offers/increase/1/hexesOpen" is the second entry, refused because its 5 does not exceed
    // the 5 before it. A misspelt key such as "hexes" or "boosts" is refused by its own name, and
    // a bad cost list is reported as a whole, without the index of the wrong price.
    for (const Case c : {
             Case{R"({"hex": [9, 9]})", "null", "/store/hex"},
             Case{R"({"hex": [0]})", "null", "/store/hex"},
             Case{R"({"speedCosts": [1, 2]})", "null", "/store/speedCosts"},
             Case{R"({"capacityCosts": [1, 2, -3, 4]})", "null", "/store/capacityCosts"},
             Case{R"({"hexes": [0, 0]})", "null", "/store/hexes"},
             Case{"null", R"({"boost": []})", "/offers/boost"},
             Case{"null",
                  R"({"increase": [{"hexesOpen": 5, "time": 60}, {"hexesOpen": 5, "time": 90}]})",
                  "/offers/increase/1/hexesOpen"},
             Case{"null", R"({"boost": [{"hexesOpen": 0, "time": 0}]})", "/offers/boost/0/time"},
             Case{"null", R"({"boosts": []})", "/offers/boosts"},
         }) {
        SCOPED_TRACE(c.path);
        IslandData island = SmallIsland();
        // A null section counts as left out, so its reader must accept it without complaint.
        island.store = Json::parse(c.store);
        island.offers = Json::parse(c.offers);
        try {
            (void)ReadStoreSection(island);
            (void)ReadOfferSection(island);
            // Reached only when neither reader throws. In the offers cases the store reader has to
            // let its null section pass first, or the error would carry the wrong path.
            ADD_FAILURE() << "accepted";
        } catch (const IslandFileError& error) {
            EXPECT_EQ(error.jsonPath(), c.path);
            EXPECT_EQ(error.file(), island.source);
        }
    }
}

TEST(GameScenePanels, SectionsLeftOutTakeTheDefaults) {
    const IslandData island = SmallIsland();
    const StoreSection store = ReadStoreSection(island);
    // Without a store section there is no hex for the store to stand on, though the prices still
    // get their defaults.
    EXPECT_FALSE(store.hex.has_value());
    EXPECT_EQ(store.speedCosts, (std::vector<std::int32_t>{100, 200, 400, 800}));
    // The default capacity prices follow the worker's own table, one for each of its inventory
    // sizes, whereas speed has a fixed list of four.
    EXPECT_EQ(store.capacityCosts.size(), island.worker.MaxCountResInventory.size());
    const OfferTimeTables lengths = ReadOfferSection(island);
    EXPECT_EQ(lengths.boost, OfferTimeTables{}.boost);
}

}  // namespace
}  // namespace hexisle::content_test
