// AddInterface: an overlay canvas laid out for a phone held upright, and the text holder.
#include "content/interface_prefab.hpp"

#include <array>
#include <string>

#include "content/interface_boxes.hpp"
#include "content/scene_palette.hpp"
#include "interface/tab_res.hpp"
#include "interface/text_fx.hpp"
#include "interface/ui_manager.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/type_scale.hpp"
#include "worker/floating_joystick.hpp"
#include "worker/keyboard_steering.hpp"
#include "world/resource_icon.hpp"

namespace hexisle {
namespace {

// Every tab of the island's kinds fits above the lower screen edge at 720 pixels.
constexpr glm::vec2 kTabSize{180.f, 48.f};
// Distance from one tab's top to the next: the tab height of 48 plus a gap of 6.
constexpr float kTabSpacing = 54.f;
// Measured from the canvas's top right corner, so both values are negative to move inwards: left
// and down.
constexpr glm::vec2 kTabsMargin{-16.f, -16.f};
constexpr glm::vec2 kIconSize{40.f, 40.f};
// Kept free on both sides of the icon. With the 40 wide icon it makes a square of 48, the full
// height of a tab.
constexpr float kIconInset = 4.f;
constexpr glm::vec2 kRingSize{200.f, 200.f};
constexpr glm::vec2 kKnobSize{100.f, 100.f};
constexpr glm::vec2 kHapticsSize{150.f, 56.f};
constexpr glm::vec2 kHapticsMargin{16.f, -16.f};
constexpr glm::vec2 kHapticsIconSize{32.f, 32.f};
constexpr int kTabFontSize = TypeScale::kHeading;
constexpr int kHapticsFontSize = TypeScale::kCaption;
constexpr Color kTabBackground{0.f, 0.f, 0.f, 0.45f};
constexpr Color kRingColor{1.f, 1.f, 1.f, 0.25f};
constexpr Color kKnobColor{1.f, 1.f, 1.f, 0.6f};
constexpr Color kHapticsColor{0.9f, 0.9f, 0.9f, 1.f};

constexpr std::string_view kTabSuffix = "Tab";
constexpr std::string_view kIconName = "Icon";
constexpr std::string_view kCountName = "Count";
constexpr std::string_view kRingName = "Ring";
constexpr std::string_view kKnobName = "Knob";
constexpr std::string_view kCaptionName = "Caption";
constexpr std::string_view kHapticsIconSprite = "haptics_dot";
// Drawn round: a ring for the stick's reach, a disc for the knob.
constexpr std::string_view kRingSprite = "joystick_ring";
constexpr std::string_view kKnobSprite = "joystick_knob";
constexpr std::string_view kHapticsCaption = "Haptics";

// Sets only the size. Anchors and pivot keep their defaults, so a caller that needs a corner or an
// edge sets them itself.
GameObject& Panel(World& world, GameObject& parent, std::string name, glm::vec2 size) {
    GameObject& panel = world.CreateObject<RectTransform>(std::move(name), &parent.transform());
    RectOf(panel).SetSizeDelta(size);
    return panel;
}

// Fills the parent and follows its size. With the anchors on opposite corners the size delta is a
// difference from the parent's size, so zero means equal and a negative value makes the part
// narrower.
GameObject& Stretched(World& world, GameObject& parent, std::string name) {
    GameObject& panel = world.CreateObject<RectTransform>(std::move(name), &parent.transform());
    RectOf(panel).SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // A new child starts at its parent's pivot; anchors alone would keep that offset.
    RectOf(panel).SetAnchoredPosition(glm::vec2(0.f));
    RectOf(panel).SetSizeDelta(glm::vec2(0.f));
    return panel;
}

// Right of the tab's icon, so a long count never runs over it.
Text& AddLabel(World& world, GameObject& parent, std::string_view name) {
    GameObject& box = Stretched(world, parent, std::string(name));
    // The inset is 40 + 2 * 4 = 48. On a tab 180 wide the label becomes 132 wide, and moving it
    // right by half the inset, 24, puts its left edge at 48 and keeps its right edge on the tab's.
    const float inset = kIconSize.x + 2.f * kIconInset;
    RectOf(box).SetSizeDelta({-inset, 0.f});
    RectOf(box).SetAnchoredPosition({0.5f * inset, 0.f});
    auto& label = box.AddComponent<Text>(std::string(UIManager::kZeroCount));
    label.SetFontSize(kTabFontSize);
    label.SetColor(ScenePalette::kButtonLabel);
    return label;
}

// The tab slides along its own local x: at 0 it stands inside the column's right edge, and it
// leaves to the right.
TabRes& AddTab(World& world, GameObject& column, std::string name, ResourceType type, int row) {
    // The pivot is the tab's top right corner, so the tab hangs left and down from the column's
    // point. Row 0 lies on that point and row 2 at y = -108.
    GameObject& tabObject = Panel(world, column, std::move(name), kTabSize);
    RectOf(tabObject).SetPivot({1.f, 1.f});
    tabObject.transform().SetLocalPosition({0.f, -kTabSpacing * static_cast<float>(row), 0.f});
    tabObject.AddComponent<Image>().SetColor(kTabBackground);
    auto& tab = tabObject.AddComponent<TabRes>();
    tab.Type = type;
    // The tab's own transform is what slides, so the background, icon and count move as one.
    tab.VisTransform = tabObject.transform();

    GameObject& icon = Panel(world, tabObject, std::string(kIconName), kIconSize);
    RectOf(icon).SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    RectOf(icon).SetAnchoredPosition({0.5f * kIconSize.x + kIconInset, 0.f});
    auto& image = icon.AddComponent<Image>();
    image.SetSprite(IconOf(type));
    // The coin tab must have this set: AddInterfacePanels takes the icon as the place where coins
    // land and throws without it.
    tab.image_icon = image;
    return tab;
}

// The area covers the whole canvas, so the stick is not tied to one corner of the screen. The
// keyboard steering sits on the same object as the stick.
void AddJoystickArea(World& world, GameObject& canvas) {
    GameObject& area = Stretched(world, canvas, std::string(kJoystickName));
    GameObject& ring = Panel(world, area, std::string(kRingName), kRingSize);
    // Anchored to the area's lower left corner, so the ring's anchored position counts from there.
    RectOf(ring).SetAnchors({0.f, 0.f}, {0.f, 0.f});
    auto& ringImage = ring.AddComponent<Image>(Sprite{std::string(kRingSprite)});
    ringImage.SetColor(kRingColor);
    // A child of the ring, so it goes along wherever the ring is moved and its own position is an
    // offset within the ring.
    GameObject& knob = Panel(world, ring, std::string(kKnobName), kKnobSize);
    knob.AddComponent<Image>(Sprite{std::string(kKnobSprite)}).SetColor(kKnobColor);
    auto& stick = area.AddComponent<FloatingJoystick>();
    stick.background = RectOf(ring);
    stick.handle = RectOf(knob);
    area.AddComponent<KeyboardSteering>();
}

}  // namespace

// Creation order matters twice here: among the canvas's children it decides which part gets the
// pointer, and in the list of tabs the coin tab has to come first, since AddInterfacePanels takes
// the front one as such.
InterfaceParts AddInterface(World& world, const IslandData& island) {
    InterfaceParts parts;
    GameObject& canvas = world.CreateObject<RectTransform>(std::string(kCanvasName));
    canvas.AddComponent<Canvas>().ScaleWithScreen(kLayoutShortSide);
    // First, so every other part of the canvas lies over the area and gets the pointer first.
    AddJoystickArea(world, canvas);

    // The column has no size of its own. It is a single point 16 in from the canvas's top right
    // corner, and each tab finds its place below it from its row number.
    GameObject& column = Panel(world, canvas, std::string(kTabsName), glm::vec2(0.f));
    RectOf(column).SetAnchors({1.f, 1.f}, {1.f, 1.f});
    RectOf(column).SetPivot({1.f, 1.f});
    RectOf(column).SetAnchoredPosition(kTabsMargin);
    TabRes& coinTab = AddTab(world, column, std::string(kCoinTabName), ResourceType::Coin, 0);
    // The coin tab shows the balance; the backpack's own coin counter has no label.
    parts.coinLabel = AddLabel(world, coinTab.gameObject(), kCoinLabelName);
    parts.tabs.emplace_back(coinTab);
    int row = 1;
    std::array<bool, kResourceTypeCount> shown{};
    // Index 0 stands for the coin, whose tab already exists, so a coin entry among the island's
    // resources gets no second one.
    shown[0] = true;
    // One tab per kind, named after the first entry of that kind. The row number grows only when a
    // tab is made, so skipped entries leave no gap: kinds 0, 2, 2, 3 give tabs in rows 1 and 2.
    for (const ResourceTemplateData& resource : island.resources) {
        const auto index = static_cast<std::size_t>(IndexOf(resource.type));
        if (shown[index])
            continue;
        shown[index] = true;
        TabRes& tab =
            AddTab(world, column, resource.name + std::string(kTabSuffix), resource.type, row++);
        tab.Text = AddLabel(world, tab.gameObject(), kCountName);
        parts.tabs.emplace_back(tab);
    }

    // The switch's dot shows and fades with the setting; the frame and caption always show.
    GameObject& haptics = Panel(world, canvas, std::string(kHapticsButtonName), kHapticsSize);
    RectOf(haptics).SetAnchors({0.f, 1.f}, {0.f, 1.f});
    RectOf(haptics).SetPivot({0.f, 1.f});
    RectOf(haptics).SetAnchoredPosition(kHapticsMargin);
    haptics.AddComponent<Image>().SetColor(kTabBackground);
    GameObject& dot = Panel(world, haptics, std::string(kIconName), kHapticsIconSize);
    RectOf(dot).SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    // The dot's centre is at 16 + 12 = 28, so it spans 12 to 44 from the frame's left edge.
    RectOf(dot).SetAnchoredPosition({0.5f * kHapticsIconSize.x + 12.f, 0.f});
    auto& switchImage = dot.AddComponent<Image>();
    switchImage.SetSprite(Sprite{std::string(kHapticsIconSprite)});
    switchImage.SetColor(kHapticsColor);
    // This is the dot's image and not the frame's, so changing it leaves the frame as it is.
    parts.hapticsImage = switchImage;
    GameObject& caption = Stretched(world, haptics, std::string(kCaptionName));
    // The dot ends at 44 and the inset is 32 + 20 = 52, which leaves a gap of 8 before the caption
    // and 98 of the frame's 150 for its text.
    const float inset = kHapticsIconSize.x + 20.f;
    RectOf(caption).SetSizeDelta({-inset, 0.f});
    RectOf(caption).SetAnchoredPosition({0.5f * inset, 0.f});
    auto& captionText = caption.AddComponent<Text>(std::string(kHapticsCaption));
    captionText.SetFontSize(kHapticsFontSize);
    captionText.SetColor(ScenePalette::kButtonLabel);
    // The button belongs to the frame, not to the small dot inside it.
    parts.hapticsButton = haptics.AddComponent<Button>();
    return parts;
}

// The holder is created without a parent, so it stands at the top of the scene and not under the
// canvas. It takes over the prefab as the template for its texts.
void AddFloatingTextHolder(World& world, Prefab floatingText) {
    world.CreateObject(std::string(kTextFxName)).AddComponent<TextFx>().FxTemplate =
        std::move(floatingText);
}

}  // namespace hexisle
