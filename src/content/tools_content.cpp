// The readouts along the canvas's lower edge, shown with cheats or F3; the cheats button beside the
// haptics switch and its panel under the bonus countdowns, clear of the resource tabs on the right.
#include "content/tools_content.hpp"

#include <string>

#include "content/interface_boxes.hpp"
#include "content/scene_palette.hpp"
#include "interface/tools/cheats_manager.hpp"
#include "interface/tools/developer_readouts.hpp"
#include "interface/tools/dynamic_resolution.hpp"
#include "interface/tools/fps_count.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/type_scale.hpp"

namespace hexisle {
namespace {

// Adds the developer tools to a canvas the caller already has: three readouts at the lower left,
// and a cheats button with its panel at the upper left. Corner places every box, and Readout and
// AddCheat build on it. The components are then linked to the texts and the panel they work on.
// One flag, cheatsEnabled, reaches both the readouts and the cheats manager. The tools are created
// whatever its value.
constexpr glm::vec2 kLabelSize{320.f, 32.f};
constexpr glm::vec2 kFpsAt{16.f, 16.f};
// Readout rows step by 36, a label's height of 32 and a gap of 4, so a taller label needs wider
// steps.
constexpr glm::vec2 kResolutionAt{16.f, 52.f};
constexpr glm::vec2 kKeysAt{16.f, 88.f};
constexpr glm::vec2 kCheatsButtonSize{120.f, 56.f};
constexpr glm::vec2 kCheatsButtonAt{182.f, -16.f};
// Just fits three cheats: 3 * 64 for the buttons and 4 * 16 for the gaps make 256. A fourth needs
// 80 more.
constexpr glm::vec2 kCheatsPanelSize{280.f, 256.f};
constexpr glm::vec2 kCheatsPanelAt{16.f, -232.f};
constexpr glm::vec2 kCheatButtonSize{240.f, 64.f};
constexpr int kReadoutFontSize = TypeScale::kCaption;
constexpr int kCheatFontSize = TypeScale::kHeading;
constexpr Color kCheatsColor{0.75f, 0.20f, 0.55f, 1.f};
constexpr Color kCheatsPanelColor{0.f, 0.f, 0.f, 0.6f};

constexpr std::string_view kLabelName = "Label";
constexpr std::string_view kCheatsLabel = "Cheats";
constexpr std::string_view kKeysHint = "F1 inspector / F3 readouts";
constexpr std::string_view kAddMoneyLabel = "+10000 coins";
constexpr std::string_view kSpeedUpLabel = "Fast walk";
constexpr std::string_view kSpeedDefaultLabel = "Normal walk";

// Anchored at a corner of the parent, the pivot on the same corner.
GameObject& Corner(GameObject& parent, std::string_view name, glm::vec2 corner, glm::vec2 size,
                   glm::vec2 at) {
    // With the pivot on the anchored corner, the offset is the gap to that corner. From the upper
    // left, {16, -232} means 16 in and 232 down, so boxes hung from the top need a negative y.
    GameObject& box =
        parent.world().CreateObject<RectTransform>(std::string(name), &parent.transform());
    RectOf(box).SetAnchors(corner, corner);
    RectOf(box).SetPivot(corner);
    RectOf(box).SetSizeDelta(size);
    RectOf(box).SetAnchoredPosition(at);
    return box;
}

Text& Readout(GameObject& canvas, std::string_view name, glm::vec2 at) {
    auto& text = Corner(canvas, name, {0.f, 0.f}, kLabelSize, at).AddComponent<Text>("");
    text.SetFontSize(kReadoutFontSize);
    text.SetColor(ScenePalette::kButtonLabel);
    return text;
}

// The action is a pointer to a CheatsManager method that takes no arguments, and the row counts
// down from 0 at the panel's top.
template <class Action>
void AddCheat(GameObject& panel, CheatsManager& cheats, std::string_view name,
              std::string_view label, float row, Action action) {
    // Rows 0, 1 and 2 start at -16, -96 and -176. The last ends at -240, 16 above the panel's
    // lower edge.
    GameObject& object = Corner(panel, name, {0.5f, 1.f}, kCheatButtonSize,
                                {0.f, -16.f - row * (kCheatButtonSize.y + 16.f)});
    object.AddComponent<Image>().SetColor(kCheatsColor);
    auto& text = Corner(object, kLabelName, {0.5f, 0.5f}, kCheatButtonSize, glm::vec2(0.f))
                     .AddComponent<Text>(std::string(label));
    text.SetFontSize(kCheatFontSize);
    text.SetColor(ScenePalette::kButtonLabel);
    // The method pointer is copied and the manager held by Ref, so a tap does nothing once the
    // manager is gone.
    object.AddComponent<Button>().AddListener([manager = Ref<CheatsManager>(cheats), action] {
        if (CheatsManager* live = manager.get())
            ((*live).*action)();
    });
}

}  // namespace

void AddTools(GameObject& canvas, bool cheatsEnabled) {
    Text& fps = Readout(canvas, kFpsLabelName, kFpsAt);
    fps.gameObject().AddComponent<FPScount>().fpsText = fps;
    Text& resolution = Readout(canvas, kResolutionLabelName, kResolutionAt);
    resolution.gameObject().AddComponent<DynamicResolution>().screenText = resolution;
    Text& keys = Readout(canvas, kKeysLabelName, kKeysAt);
    // This text is fixed, so unlike the other two readouts it gets no component to update it.
    keys.SetText(std::string(kKeysHint));
    auto& readouts = canvas.AddComponent<DeveloperReadouts>();
    readouts.shown = cheatsEnabled;
    // All three readouts are listed here, so they show and hide together. A new one must be added
    // too.
    readouts.texts = {fps, resolution, keys};

    GameObject& panel =
        Corner(canvas, kCheatsPanelName, {0.f, 1.f}, kCheatsPanelSize, kCheatsPanelAt);
    panel.AddComponent<Image>().SetColor(kCheatsPanelColor);
    GameObject& button =
        Corner(canvas, kCheatsButtonName, {0.f, 1.f}, kCheatsButtonSize, kCheatsButtonAt);
    button.AddComponent<Image>().SetColor(kCheatsColor);
    auto& caption = Corner(button, kLabelName, {0.5f, 0.5f}, kCheatsButtonSize, glm::vec2(0.f))
                        .AddComponent<Text>(std::string(kCheatsLabel));
    caption.SetFontSize(kCheatFontSize);
    caption.SetColor(ScenePalette::kButtonLabel);
    button.AddComponent<Button>();
    // The manager sits on the button, not on the panel it is given, so it stays active while the
    // panel is hidden.
    auto& cheats = button.AddComponent<CheatsManager>();
    cheats.cheatsEnabled = cheatsEnabled;
    cheats.cheatsCanv = panel;
    AddCheat(panel, cheats, kAddMoneyButtonName, kAddMoneyLabel, 0.f, &CheatsManager::AddMoney);
    AddCheat(panel, cheats, kSpeedUpButtonName, kSpeedUpLabel, 1.f, &CheatsManager::SpeedUp);
    AddCheat(panel, cheats, kSpeedDefaultButtonName, kSpeedDefaultLabel, 2.f,
             &CheatsManager::SpeedDefault);
    // Hidden only after the cheats are in place. The button stays outside the panel and is not
    // hidden with it.
    panel.SetActive(false);
}

}  // namespace hexisle
