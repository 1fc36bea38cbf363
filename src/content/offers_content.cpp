// The offer panels, centred on the canvas with their labels and buttons, and the countdown tabs
// under the resource tabs.
#include "content/offers_content.hpp"

#include <cstdint>
#include <string>

#include "content/interface_boxes.hpp"
#include "content/scene_palette.hpp"
#include "interface/coin_ui.hpp"
#include "interface/offers/pop_up_boost.hpp"
#include "interface/offers/pop_up_collect_all.hpp"
#include "interface/offers/pop_up_increase.hpp"
#include "interface/offers/tab_boost.hpp"
#include "interface/pop_up_manager.hpp"
#include "interface/pop_up_refund.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/type_scale.hpp"

namespace hexisle {
namespace {

// Builds the offer interface in code: two countdown tabs and four panels, all hidden once built.
// AddOffers runs the build; Panel, Line and the button helpers make the shared parts, and the Add
// functions attach each offer's component and store references to its labels and buttons in it.
// The finished offers and tabs are then stored in the PopUpManager. Labels whose text depends on
// the game start blank. Positions inside a panel or tab are offsets from its centre with y up, so
// sizes and offsets must be changed together.
constexpr glm::vec2 kPanelSize{560.f, 420.f};
constexpr glm::vec2 kTitleSize{520.f, 60.f};
constexpr glm::vec2 kLineSize{520.f, 56.f};
constexpr glm::vec2 kButtonSize{360.f, 80.f};
constexpr glm::vec2 kIconSize{80.f, 80.f};
constexpr glm::vec2 kTabSize{250.f, 56.f};
constexpr glm::vec2 kTabCaptionSize{130.f, 56.f};
constexpr glm::vec2 kTabTimeSize{110.f, 56.f};
// From the canvas's top left corner to the first tab's: 16 to the right and 96 down. With
// kTabSpacing, the second tab starts at -160, which leaves a gap of 8 under a tab 56 high.
constexpr glm::vec2 kTabsMargin{16.f, -96.f};
constexpr float kTabSpacing = 64.f;
// Watching the ad doubles what the bought hex cost; the plain button gives it back once.
constexpr std::int32_t kRefundMultiplier = 2;
constexpr glm::vec2 kCoinSize{40.f, 40.f};
constexpr int kTitleFontSize = TypeScale::kTitle;
constexpr int kLineFontSize = TypeScale::kHeading;
constexpr int kAmountFontSize = TypeScale::kFigure;
constexpr int kInfoFontSize = TypeScale::kBody;
constexpr int kTabCaptionFontSize = TypeScale::kCaption;
constexpr int kTabTimeFontSize = TypeScale::kHeading;
// Opaque: labels of the island must not show through an offer.
constexpr Color kPanelBackground{0.02f, 0.03f, 0.06f, 1.f};
constexpr Color kAmountColor{1.00f, 0.80f, 0.25f, 1.f};
// Dark enough under white labels once encoded for the screen.
constexpr Color kRewardColor{0.78f, 0.30f, 0.02f, 1.f};
constexpr Color kRejectColor{0.10f, 0.10f, 0.13f, 1.f};
constexpr Color kTabBackground{0.f, 0.f, 0.f, 0.45f};
constexpr Color kCoinColor{1.00f, 0.84f, 0.10f, 1.f};

constexpr std::string_view kTitleName = "Title";
constexpr std::string_view kLabelName = "Label";
constexpr std::string_view kTimeName = "Time";
constexpr std::string_view kAllName = "All";
constexpr std::string_view kCostName = "Cost";
constexpr std::string_view kBuildingName = "Building";
constexpr std::string_view kIconName = "Icon";
constexpr std::string_view kFlyingCoinName = "FlyingCoin";
constexpr std::string_view kCaptionName = "Caption";

constexpr std::string_view kCollectAllTitle = "Collect everything";
constexpr std::string_view kBoostTitle = "Faster production";
constexpr std::string_view kIncreaseTitle = "Triple income";
constexpr std::string_view kRefundTitle = "Get your coins back";
constexpr std::string_view kCollectAllLine = "Watch an ad and get";
constexpr std::string_view kBoostLine = "Every building works faster for";
constexpr std::string_view kIncreaseLine = "Every building pays triple for";
constexpr std::string_view kRefundLine = "Its price back:";
constexpr std::string_view kWatchLabel = "Watch ad";
constexpr std::string_view kNoThanksLabel = "No, thanks";
constexpr std::string_view kRefundOnceLabel = "Take";
constexpr std::string_view kBoostTabCaption = "Faster";
constexpr std::string_view kIncreaseTabCaption = "Income x3";
constexpr Color kRefundIconColor{0.80f, 0.74f, 0.62f, 1.f};

// The box size follows from the name: kTitleName gets the title box and any other name the line
// box. A caller that needs another width resizes the returned label, as AddRefund does.
Text& Line(GameObject& parent, std::string_view name, std::string_view text, glm::vec2 at,
           int fontSize = kLineFontSize) {
    auto& line = Box(parent, name, name == kTitleName ? kTitleSize : kLineSize, at)
                     .AddComponent<Text>(std::string(text));
    line.SetFontSize(fontSize);
    line.SetColor(ScenePalette::kButtonLabel);
    return line;
}

// Both references point at components owned by the panel's objects, so they are good only as long
// as those objects live.
struct LabelledButton {
    Button& button;
    Text& label;
};

// The background and the Button sit on the same object, with the text on a child of equal size.
// The label is handed back as well for an offer that has to reach the text later; AddButton is for
// the fixed captions.
LabelledButton AddLabelledButton(GameObject& panel, std::string_view name, std::string_view label,
                                 Color color, glm::vec2 at) {
    GameObject& object = Box(panel, name, kButtonSize, at);
    object.AddComponent<Image>().SetColor(color);
    auto& text =
        Box(object, kLabelName, kButtonSize, glm::vec2(0.f)).AddComponent<Text>(std::string(label));
    text.SetFontSize(kLineFontSize);
    text.SetColor(ScenePalette::kButtonLabel);
    return {object.AddComponent<Button>(), text};
}

Button& AddButton(GameObject& panel, std::string_view name, std::string_view label, Color color,
                  glm::vec2 at) {
    return AddLabelledButton(panel, name, label, color, at).button;
}

// The title covers 130 to 190 above the centre, 20 short of the panel's top edge at 210. Whatever
// a caller adds should stay below 130.
GameObject& Panel(GameObject& canvas, std::string_view name, std::string_view title) {
    GameObject& panel = Box(canvas, name, kPanelSize, glm::vec2(0.f));
    panel.AddComponent<Image>().SetColor(kPanelBackground);
    Line(panel, kTitleName, title, {0.f, 160.f}, kTitleFontSize);
    return panel;
}

// Makes one tab; `row` counts downwards from 0. Both kinds of tab use the TabBoost component and
// differ only in name, caption and row.
TabBoost& AddTab(GameObject& canvas, std::string_view name, std::string_view caption, int row) {
    GameObject& object = Box(canvas, name, kTabSize, glm::vec2(0.f));
    // Anchors and pivot both move to the top left corner, so the position set next is measured
    // from corner to corner and not between centres as Box placed it.
    RectOf(object).SetAnchors({0.f, 1.f}, {0.f, 1.f});
    RectOf(object).SetPivot({0.f, 1.f});
    RectOf(object).SetAnchoredPosition(kTabsMargin -
                                       glm::vec2(0.f, kTabSpacing * static_cast<float>(row)));
    object.AddComponent<Image>().SetColor(kTabBackground);
    auto& tab = object.AddComponent<TabBoost>();
    // What runs on the left, the time left on the right.
    auto& what =
        Box(object, kCaptionName, kTabCaptionSize, {0.5f * (kTabCaptionSize.x - kTabSize.x), 0.f})
            .AddComponent<Text>(std::string(caption));
    what.SetFontSize(kTabCaptionFontSize);
    what.SetColor(ScenePalette::kButtonLabel);
    auto& time = Box(object, kTimeName, kTabTimeSize, {0.5f * (kTabSize.x - kTabTimeSize.x), 0.f})
                     .AddComponent<Text>();
    time.SetFontSize(kTabTimeFontSize);
    time.SetColor(kAmountColor);
    // Only the time label is handed to the tab; the caption stays as written here.
    tab.Text = time;
    object.SetActive(false);
    return tab;
}

// The function captures nothing, so the prefab can outlive the panel code that made it. The coin's
// image sits on a child, apart from the CoinUi on the root.
Prefab FlyingCoin() {
    return Prefab(std::string(kFlyingCoinName), [](GameObject& root) {
        root.AddComponent<CoinUi>();
        Box(root, kIconName, kCoinSize, glm::vec2(0.f)).AddComponent<Image>().SetColor(kCoinColor);
    });
}

// The one offer that also needs a coin prefab and a target for the coins, which is why it takes
// the whole kit.
PopUpCollectAll& AddCollectAll(const OfferKit& kit) {
    GameObject& panel = Panel(kit.canvas, kCollectAllPanelName, kCollectAllTitle);
    auto& offer = panel.AddComponent<PopUpCollectAll>();
    Line(panel, kLabelName, kCollectAllLine, {0.f, 95.f}, kInfoFontSize);
    offer.TextAll = Line(panel, kAllName, "", {0.f, 35.f}, kAmountFontSize);
    offer.TextAll->SetColor(kAmountColor);
    offer.ButtonCollectAll =
        AddButton(panel, kRewardButtonName, kWatchLabel, kRewardColor, {0.f, -60.f});
    // The caption starts empty and its label is kept in TextNoThx, so the offer can write it; the
    // other panels have fixed captions here.
    const LabelledButton reject =
        AddLabelledButton(panel, kRejectButtonName, "", kRejectColor, {0.f, -160.f});
    offer.ButtonReject = reject.button;
    offer.TextNoThx = reject.label;
    offer.CoinTemplate = FlyingCoin();
    offer.target = kit.coinTarget;
    return offer;
}

// Shared by the boost and increase panels. `Offer` must have TimeConfigs, TextTime and
// RejectButton. The reward button goes into a field named differently in each type, so the caller
// adds it, at y = -60: it then covers -100 to -20, between the time line, which ends at 7, and the
// reject button, which starts at -120.
template <class Offer>
Offer& AddTimedOffer(const OfferKit& kit, std::string_view name, std::string_view title,
                     std::string_view line, const std::vector<TimeConfig>& lengths) {
    GameObject& panel = Panel(kit.canvas, name, title);
    auto& offer = panel.AddComponent<Offer>();
    offer.TimeConfigs = lengths;
    Line(panel, kLabelName, line, {0.f, 95.f}, kInfoFontSize);
    offer.TextTime = Line(panel, kTimeName, "", {0.f, 35.f}, kAmountFontSize);
    offer.TextTime->SetColor(kAmountColor);
    offer.RejectButton =
        AddButton(panel, kRejectButtonName, kNoThanksLabel, kRejectColor, {0.f, -160.f});
    return offer;
}

PopUpRefund& AddRefund(GameObject& canvas) {
    GameObject& panel = Panel(canvas, kRefundPanelName, kRefundTitle);
    auto& offer = panel.AddComponent<PopUpRefund>();
    offer.RefundMultiplier = kRefundMultiplier;
    offer.NameBuild = Line(panel, kBuildingName, "", {0.f, 100.f});
    // The icon takes the left side, from x = -190 to -110, and the price lines the space to its
    // right.
    auto& icon = Box(panel, kIconName, kIconSize, {-150.f, 30.f}).AddComponent<Image>();
    icon.SetColor(kRefundIconColor);
    offer.IconBuild = icon;
    Text& line = Line(panel, kLabelName, kRefundLine, {40.f, 68.f}, kInfoFontSize);
    // Narrowed to 260 so that, centred on 40, it covers -90 to 170 and clears the icon by 20. The
    // usual 520 would run under the icon and past the panel's edge at 280.
    RectOf(line.gameObject()).SetSizeDelta({260.f, 36.f});
    offer.textCost = Line(panel, kCostName, "", {40.f, 22.f}, kAmountFontSize);
    RectOf(offer.textCost->gameObject()).SetSizeDelta({260.f, 56.f});
    offer.textCost->SetColor(kAmountColor);
    // The button with the ad goes to RefundButtonRw and the plain one to RefundButton. The plain
    // one is named as a reject button like its counterparts in the other panels, although its
    // caption offers the price back.
    offer.RefundButtonRw =
        AddButton(panel, kRewardButtonName, kWatchLabel, kRewardColor, {0.f, -60.f});
    offer.RefundButton =
        AddButton(panel, kRejectButtonName, kRefundOnceLabel, kRejectColor, {0.f, -160.f});
    return offer;
}

}  // namespace

// The canvas and the manager must exist before this call; the manager ends up with references to
// both tabs and all four offers.
std::vector<Ref<Button>> AddOffers(const OfferKit& kit) {
    PopUpManager& manager = kit.manager;
    manager.tabs[PopUpManager::kBoostTab].Tab =
        AddTab(kit.canvas, kBoostTabName, kBoostTabCaption, 0);
    manager.tabs[PopUpManager::kIncreaseTab].Tab =
        AddTab(kit.canvas, kIncreaseTabName, kIncreaseTabCaption, 1);

    PopUpCollectAll& collect = AddCollectAll(kit);
    auto& boost =
        AddTimedOffer<PopUpBoost>(kit, kBoostPanelName, kBoostTitle, kBoostLine, kit.lengths.boost);
    boost.GetBoostButton =
        AddButton(boost.gameObject(), kRewardButtonName, kWatchLabel, kRewardColor, {0.f, -60.f});
    auto& increase = AddTimedOffer<PopUpIncrease>(kit, kIncreasePanelName, kIncreaseTitle,
                                                  kIncreaseLine, kit.lengths.increase);
    increase.GetIncreaseButton = AddButton(increase.gameObject(), kRewardButtonName, kWatchLabel,
                                           kRewardColor, {0.f, -60.f});
    PopUpRefund& refund = AddRefund(kit.canvas);

    manager.popUpCollect = collect;
    manager.popUpBoost = boost;
    manager.popUpIncrease = increase;
    manager.popUpRefund = refund;
    // Hidden last, when the panels are complete and wired. The list's type is spelled out because
    // the four pointers differ in type and could not be deduced to a common one.
    for (Component* offer : std::initializer_list<Component*>{&collect, &boost, &increase, &refund})
        offer->gameObject().SetActive(false);
    // Callers may rely on this order, which the header promises. The reject buttons and the plain
    // refund button are left out.
    return {collect.ButtonCollectAll, boost.GetBoostButton, increase.GetIncreaseButton,
            refund.RefundButtonRw};
}

}  // namespace hexisle
