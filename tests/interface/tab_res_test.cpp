// Resource tabs: the hidden start of the resource tabs, slides, pulses, flashes, sequences that
// outlive a later call, and the stopped game clock.
#include <gtest/gtest.h>

#include "interface/display_fixture.hpp"

namespace hexisle {
namespace {

using display_test::DisplayFixture;
using display_test::kDesignerCount;
using enum ResourceType;

// Checks the tabs' position, scale and visibility at chosen moments, with a new fixture for each
// scene so that no animation carries over. The times follow one plan: an exit pulses for 1 second
// and slides out for 0.5, so it ends at 1.5 seconds, and ShowTab puts a 0.5 second slide in front
// of that, ending at 2. The wheat and fish tabs begin with such an exit, which is why several
// tests let 1.5 seconds pass before they start their own sequence.
TEST(TabRes, ResourceTabsStartZeroedAndLeaveWhileTheCoinTabIsLeftAlone) {
    DisplayFixture display;
    EXPECT_EQ(display.count(Wheat), "0");
    EXPECT_EQ(display.count(Fish), "0");
    EXPECT_EQ(display.count(Coin), kDesignerCount) << "the coin tab waits for the balance";
    EXPECT_FALSE(display.tab(Wheat).AbleToExit);
    display.Seconds(1.5f);
    EXPECT_FALSE(display.shown(Wheat));
    EXPECT_FALSE(display.shown(Fish));
    EXPECT_FLOAT_EQ(display.x(Wheat), TabRes::kHiddenX);
    EXPECT_TRUE(display.shown(Coin));
    EXPECT_FLOAT_EQ(display.x(Coin), TabRes::kShownX);
}

// The pulse peaks at 0.5 seconds and is back to scale 1 at 1 second. The slide fills the next half
// second, and the tab is hidden only when it ends.
TEST(TabRes, ExitPulsesBeforeItSlidesOutAndHides) {
    DisplayFixture display;
    TabRes& coin = display.tab(Coin);
    coin.Exit();
    EXPECT_FALSE(coin.AbleToExit);
    display.Seconds(0.5f);
    EXPECT_FLOAT_EQ(display.scale(Coin), TabRes::kPulseScale);
    EXPECT_FLOAT_EQ(display.x(Coin), TabRes::kShownX) << "no slide during the pulse";
    display.Seconds(0.5f);
    EXPECT_FLOAT_EQ(display.scale(Coin), 1.f);
    EXPECT_TRUE(display.shown(Coin));
    display.Seconds(0.25f);
    // At 1.25 seconds the slide is halfway, so the position must lie strictly between its two
    // ends.
    EXPECT_GT(display.x(Coin), TabRes::kShownX);
    EXPECT_LT(display.x(Coin), TabRes::kHiddenX);
    display.Seconds(0.25f);
    EXPECT_FLOAT_EQ(display.x(Coin), TabRes::kHiddenX);
    EXPECT_FALSE(display.shown(Coin));
}

TEST(TabRes, ActiveSlidesInWithoutPulsing) {
    DisplayFixture display;
    display.Seconds(1.5f);
    TabRes& wheat = display.tab(Wheat);
    ASSERT_FALSE(display.shown(Wheat));
    wheat.Active();
    EXPECT_TRUE(display.shown(Wheat));
    EXPECT_TRUE(wheat.AbleToExit);
    // The scale is read after each frame, because a short pulse could begin and end between two
    // widely spaced checks.
    for (int frame = 0; frame < 8; ++frame) {
        display.Frames(1);
        EXPECT_FLOAT_EQ(display.scale(Wheat), 1.f);
    }
    EXPECT_FLOAT_EQ(display.x(Wheat), TabRes::kShownX);
    display.Seconds(2.f);
    EXPECT_TRUE(display.shown(Wheat)) << "it stays";
}

TEST(TabRes, ARunningSequenceStillHidesTheTabAfterALaterActive) {
    struct Case {
        const char* name;
        // A member pointer lets one body run both sequences; endsAfter is the full length of the
        // sequence, counted from its start.
        void (TabRes::*start)();
        float endsAfter;
    };
    for (const Case& c :
         {Case{"Exit", &TabRes::Exit, 1.5f}, Case{"ShowTab", &TabRes::ShowTab, 2.f}}) {
        SCOPED_TRACE(c.name);
        DisplayFixture display;
        display.Seconds(1.5f);
        TabRes& wheat = display.tab(Wheat);
        (wheat.*c.start)();
        display.Seconds(0.25f);
        wheat.Active();
        // The waits add up to endsAfter. For Exit, 0.25 seconds pass before Active, then 1.25 less
        // half a slide, then that half slide, which makes 1.5. The tab is thus checked shortly
        // before the end and again at it.
        display.Seconds(c.endsAfter - 0.25f - TabRes::kDefaultSlideSeconds / 2);
        EXPECT_TRUE(display.shown(Wheat));
        display.Seconds(TabRes::kDefaultSlideSeconds / 2);
        EXPECT_FALSE(display.shown(Wheat)) << "Active was the last call";
    }
}

TEST(TabRes, ShowTabFlashesAHiddenTabForTwoSecondsAndLeavesItHidden) {
    DisplayFixture display;
    display.Seconds(1.5f);
    TabRes& fish = display.tab(Fish);
    // The count is made nonzero, so the hiding at the end cannot be put down to an empty count.
    fish.Text->SetText("7");
    fish.ShowTab();
    EXPECT_TRUE(fish.showed);
    EXPECT_TRUE(display.shown(Fish));
    display.Seconds(0.5f);
    EXPECT_FLOAT_EQ(display.x(Fish), TabRes::kShownX);
    EXPECT_FLOAT_EQ(display.scale(Fish), 1.f);
    display.Seconds(0.5f);
    EXPECT_FLOAT_EQ(display.scale(Fish), TabRes::kPulseScale);
    display.Seconds(0.5f);
    EXPECT_FLOAT_EQ(display.scale(Fish), 1.f);
    EXPECT_TRUE(display.shown(Fish));
    display.Seconds(0.5f);
    EXPECT_FALSE(display.shown(Fish)) << "whatever its count";
    EXPECT_FALSE(fish.showed);
    EXPECT_FALSE(fish.AbleToExit);
    EXPECT_FLOAT_EQ(display.x(Fish), TabRes::kHiddenX);
}

TEST(TabRes, AStoppedGameClockHoldsTheAnimations) {
    DisplayFixture display;
    display.world.clock().SetTimeScale(0.f);
    // Three seconds is twice the length of the opening exit, so the tab would be long gone if the
    // animation ran on real time.
    display.Seconds(3.f);
    EXPECT_TRUE(display.shown(Wheat));
    EXPECT_FLOAT_EQ(display.scale(Wheat), 1.f);
    display.world.clock().SetTimeScale(1.f);
    // The full 1.5 seconds are still needed, since none of the stopped time counted.
    display.Seconds(1.5f);
    EXPECT_FALSE(display.shown(Wheat));
}

TEST(UIManager, GetTabResGivesTheFirstTabOfAKindOrNone) {
    DisplayFixture display({Coin, Wheat});
    GameObject& second = display.world.CreateObject("SecondWheat");
    TabRes& duplicate = second.AddComponent<TabRes>();
    duplicate.Type = Wheat;
    // The duplicate is appended behind the fixture's wheat tab, so a search from the front must
    // return the older one. Fish was left out of the fixture's kinds and gives null.
    display.ui->Tabs_Res.emplace_back(duplicate);
    EXPECT_EQ(display.ui->GetTabRes(Wheat), &display.tab(Wheat));
    EXPECT_EQ(display.ui->GetTabRes(Fish), nullptr);
    EXPECT_EQ(UIManager::Instance(), display.ui.get()) << "found without its initialization";
}

}  // namespace
}  // namespace hexisle
