// The coin balance: read from and written to "TestRes", shown on the label and the coin tab,
// ChangeSoft after each write, and the template lookup by resource type.
#include "production/resources_manager.hpp"

#include <gtest/gtest.h>

#include "interface/display_fixture.hpp"
#include "platform/settings/settings_system.hpp"
#include "production/resource.hpp"

namespace hexisle {
namespace {

using display_test::DisplayFixture;

// Checks the coin balance on its way through the settings store, the label, the coin tab and the
// ChangeSoft signal. SetSoftResource stores the value, updates the label and raises the signal,
// while the tab follows the balance when UpdateUISoft is called. The members are built in the
// order they are declared: the display owns the world, and the manager is created in it. A last
// test runs the manager in a world with no display.
struct Coins : ::testing::Test {
    DisplayFixture display{{ResourceType::Coin, ResourceType::Wheat}};
    World& world = display.world;
    Ref<ResourcesManager> coins =
        world.CreateObject("ResourcesManager").AddComponent<ResourcesManager>();

    SettingsStore& store() { return world.System<SettingsSystem>().store(); }
    [[nodiscard]] const std::string& label() const { return display.coinLabel->text(); }
};

Prefab ResourceTemplate(std::string name, ResourceType type, int coins) {
    // The builder captures the type and coins by value because it can run after this function has
    // returned.
    return Prefab(std::move(name), [type, coins](GameObject& root) {
        auto& resource = root.AddComponent<Resource>();
        resource.resourceType = type;
        resource.ConvToCoins = coins;
        resource.Icon = Sprite{root.name()};
    });
}

TEST_F(Coins, AFreshGameShowsTheStartingBalanceBeforeTheFirstFrame) {
    ASSERT_FALSE(store().HasKey("TestRes"));
    EXPECT_EQ(coins->SoftResource(), ResourcesManager::kDefaultStartSoft);
    display.Frames(1);
    EXPECT_EQ(label(), "20");
    // Time for the tab to finish its move before it is checked.
    display.Seconds(2.f);
    EXPECT_TRUE(display.shown(ResourceType::Coin)) << "a positive balance shows the tab";
    EXPECT_FALSE(store().HasKey("TestRes")) << "reading stores nothing";
}

TEST_F(Coins, TheCoinTabLeavesAtZeroOrLessAndShowsAbove) {
    struct Case {
        int balance;
        bool shown;
    };
    display.Frames(1);
    // The balances alternate between the two outcomes, starting from a fresh balance of 20 that
    // shows the tab, so every step has to change it: 0 hides, 1 shows, -5 hides, 12345 shows.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{-5, false}, Case{12345, true}}) {
        SCOPED_TRACE(c.balance);
        coins->SetSoftResource(c.balance);
        coins->UpdateUISoft();
        display.Seconds(1.5f);
        EXPECT_EQ(display.shown(ResourceType::Coin), c.shown);
        EXPECT_EQ(label(), std::to_string(c.balance));
        EXPECT_EQ(store().GetInt("TestRes"), c.balance) << "negative values are stored too";
    }
}

TEST_F(Coins, AWriteStoresShowsAndRaisesChangeSoftOnceWithTheNewValueStored) {
    display.Frames(1);
    std::vector<int> heard;
    // The listener gets no value and reads the balance back, so hearing 7 and then 0 proves the
    // new value was in place before the signal. The connection lasts as long as this object.
    const ScopedConnection listening =
        coins->ChangeSoft.Connect([&] { heard.push_back(coins->SoftResource()); });
    coins->SetSoftResource(7);
    coins->SetSoftResource(0);
    EXPECT_EQ(heard, (std::vector<int>{7, 0}));
    EXPECT_EQ(label(), "0");
    // Long enough for the tab to leave if the write of 0 had started that.
    display.Seconds(2.f);
    EXPECT_TRUE(display.shown(ResourceType::Coin)) << "a write alone leaves the tab";
}

TEST_F(Coins, ABalanceSurvivesARestartOfTheManager) {
    coins->SetSoftResource(3);
    world.DestroyImmediate(coins->gameObject());
    auto& again = world.CreateObject("ResourcesManager").AddComponent<ResourcesManager>();
    // A start value unlike the stored 3, so falling back to it would be noticed.
    again._startSoft = 500;
    display.Frames(1);
    EXPECT_EQ(again.SoftResource(), 3);
    EXPECT_EQ(label(), "3");
}

TEST_F(Coins, GetResourceGivesTheFirstTemplateOfATypeOrNone) {
    coins->Allreses = {ResourceTemplate("Wheat", ResourceType::Wheat, 2),
                       ResourceTemplate("Fish", ResourceType::Fish, 4),
                       ResourceTemplate("Wheat2", ResourceType::Wheat, 9)};
    // Wheat has two templates, worth 2 and 9; the one listed first wins, so the order of Allreses
    // matters.
    const Resource* wheat = coins->GetResource(ResourceType::Wheat);
    ASSERT_NE(wheat, nullptr);
    EXPECT_EQ(wheat->ConvToCoins, 2);
    EXPECT_EQ(wheat->Icon.name, "Wheat");
    EXPECT_EQ(coins->GetResource(ResourceType::Fish)->ConvToCoins, 4);
    EXPECT_EQ(coins->GetResource(ResourceType::Gas), nullptr);
}

TEST(CoinsWithoutDisplay, TheBalanceWorksWithoutAnInterface) {
    World world;
    world.MakeCurrent();
    auto& coins = world.CreateObject("ResourcesManager").AddComponent<ResourcesManager>();
    world.Step(0.02f);
    // From the starting 20 this leaves 15. Neither the write nor the update may depend on a label
    // or tab being there.
    coins.SetSoftResource(coins.SoftResource() - 5);
    coins.UpdateUISoft();
    EXPECT_EQ(coins.SoftResource(), 15);
}

}  // namespace
}  // namespace hexisle
