// Widget state: click listeners in order with removal during a click and a faulty listener,
// labels on screen or in the world, fill and alpha guards, canvas groups combining down a tree.
#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/display/enabled_set.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {
namespace {

// Checks the state rules of buttons, text labels, images and canvas groups by calling them
// directly, without input or drawing. Click runs the listeners there and then, so the tests read
// the order from a list the listeners append to. Setters are given values out of range and the
// getters must return the value kept. Labels and groups are judged by their place in the object
// tree as well as by their own state.
TEST(UiWidgets, ButtonListenersRunInOrderAndCanBeRemovedEvenMidClick) {
    World world;
    Button& button = world.CreateObject<RectTransform>("buy").AddComponent<Button>();
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the second one captures it by reference; it gets its
    // value before the first click.
    ListenerId third;
    button.AddListener([&] { calls.push_back("first"); });
    const ListenerId second = button.AddListener([&] {
        calls.push_back("second");
        // A removal during a click takes effect within that click, so the third listener is
        // skipped, while one added during it waits for the next click.
        button.RemoveListener(third);
        button.AddListener([&] { calls.push_back("added during the click"); });
    });
    third = button.AddListener([&] { calls.push_back("third"); });

    ASSERT_TRUE(button.Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(button.RemoveListener(third)) << "already gone";
    // Left in place, the second listener would add another one on each further click.
    EXPECT_TRUE(button.RemoveListener(second));

    calls.clear();
    // The exception must not leave Click or stop the listener after it; it becomes one error line
    // whose context is the object's name.
    button.AddListener([] { throw std::runtime_error("listener failed"); });
    button.AddListener([&] { calls.push_back("last"); });
    LogCapture log;
    button.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added during the click", "last"}));
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.lines().front().context, "buy");

    button.RemoveAllListeners();
    calls.clear();
    button.Click();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(button.listenerCount(), 0u);
}

TEST(UiWidgets, LabelsKnowWhetherTheyAreOnTheScreenOrInTheWorld) {
    World world;
    GameObject& canvasObject = world.CreateObject<RectTransform>("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    Text& coins = world.CreateObject<RectTransform>("coins", &canvasObject.transform())
                      .AddComponent<Text>("120");
    // This object is made without a RectTransform and has no canvas above it, which makes its text
    // a world label.
    Text& price = world.CreateObject("hex").AddComponent<Text>("5");
    EXPECT_FALSE(coins.isWorldLabel());
    EXPECT_EQ(coins.canvas(), &canvas);
    EXPECT_TRUE(price.isWorldLabel());
    EXPECT_EQ(price.rectTransform(), nullptr);
    // The answer follows the canvas's present mode, so the same label changes sides without being
    // touched.
    canvas.SetRenderMode(CanvasRenderMode::WorldSpace);
    EXPECT_TRUE(coins.isWorldLabel());

    // The front-end's draw list holds the enabled labels only.
    ColorProperty& tint = price;
    // A fully transparent colour does not take the label out of the enabled set; disabling it
    // does.
    tint.SetColor(Colors::kClear);
    EXPECT_EQ(price.color(), Colors::kClear);
    EXPECT_EQ(world.System<EnabledSet<Text>>().Members(), (std::vector<Text*>{&coins, &price}));
    price.SetEnabled(false);
    EXPECT_EQ(world.System<EnabledSet<Text>>().Members(), std::vector<Text*>{&coins});
    price.SetFontSize(0);
    EXPECT_EQ(price.fontSize(), 1);
}

TEST(UiWidgets, FillAndAlphaStayInRangeAndGroupsCombineDownTheTree) {
    World world;
    GameObject& panel = world.CreateObject<RectTransform>("panel");
    GameObject& bar = world.CreateObject<RectTransform>("bar", &panel.transform());
    Image& image = bar.AddComponent<Image>(Sprite{"timer"});
    // Each pair is the value set and the value kept. NaN gets its own case because it compares
    // false with both limits, so a plain comparison could let it through; it must become 0.
    for (auto [in, out] : {std::pair{0.25f, 0.25f}, {-1.f, 0.f}, {3.f, 1.f}, {NAN, 0.f}}) {
        image.SetFillAmount(in);
        EXPECT_EQ(image.fillAmount(), out) << in;
    }

    CanvasGroup& outer = panel.AddComponent<CanvasGroup>();
    CanvasGroup& inner = bar.AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    inner.SetAlpha(2.f);
    EXPECT_EQ(inner.alpha(), 1.f);
    // Alphas multiply down the tree: 0.5 * 1 = 0.5. Had the inner group kept 2, the product would
    // be 1.
    EXPECT_EQ(CanvasGroup::AlphaAt(bar.transform()), 0.5f);
    outer.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::InteractableAt(bar.transform()));
    outer.SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::InteractableAt(bar.transform())) << "a disabled group has no say";
    // With the outer group disabled, just the inner alpha of 1 counts.
    EXPECT_EQ(CanvasGroup::AlphaAt(bar.transform()), 1.f);
}

}  // namespace
}  // namespace hexisle
