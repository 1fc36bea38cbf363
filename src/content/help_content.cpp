// The help is one line a control on a dark panel; Escape tries the top-most thing first.
#include "content/help_content.hpp"

#include <array>
#include <string>

#include "content/interface_boxes.hpp"
#include "content/offer_answers.hpp"
#include "content/scene_palette.hpp"
#include "content/tools_content.hpp"
#include "interface/guide/back_key.hpp"
#include "interface/guide/help_overlay.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/type_scale.hpp"

namespace hexisle {
namespace {

// Adds the help panel, the button that toggles it and the Escape key's handling to an existing
// canvas. HelpOverlay owns the showing and closing; the button and the BackKey closers both reach
// it through a Ref they check before use. The store panel is passed in, but the cheats panel is
// looked up by name, so it must already be on the canvas when AddHelpAndBackKey runs.
constexpr glm::vec2 kHelpButtonSize{56.f, 56.f};
// The lower right corner is the one no other part of the canvas uses.
constexpr glm::vec2 kHelpButtonAt{-16.f, 16.f};
constexpr glm::vec2 kHelpPanelSize{620.f, 440.f};
constexpr glm::vec2 kHelpLineSize{580.f, 40.f};
constexpr float kHelpLineSpacing = 44.f;
constexpr int kHelpFontSize = TypeScale::kBody;
constexpr int kHelpTitleFontSize = TypeScale::kHeading;
constexpr Color kHelpPanelColor{0.05f, 0.07f, 0.1f, 0.94f};

constexpr std::string_view kLabelName = "Label";
constexpr std::string_view kHelpCaption = "?";
constexpr std::string_view kHelpTitle = "How to play";
// The panel's height limits this list: rows are 44 apart below the title, so a ninth line would
// still fit inside 440 but a tenth would fall outside. The array size must change with the
// entries.
constexpr std::array<std::string_view, 8> kHelpLines{
    "Walk: drag anywhere, or WASD / arrow keys", "Buy a tile: stand on it for 3 seconds",
    "Build: tap the price on a bought site",     "Collect: walk into a building",
    "Upgrade: stand on the pad in front of it",  "Store: walk onto the store tile",
    "Esc: close a panel or refuse an offer",     "H or ?: show or hide this help",
};

Text& Label(GameObject& parent, std::string_view name, std::string_view text, glm::vec2 size,
            glm::vec2 at, int fontSize) {
    auto& label = Box(parent, name, size, at).AddComponent<Text>(std::string(text));
    label.SetFontSize(fontSize);
    label.SetColor(ScenePalette::kButtonLabel);
    return label;
}

GameObject& AddHelpPanel(GameObject& canvas) {
    GameObject& panel = Box(canvas, kHelpPanelName, kHelpPanelSize, glm::vec2(0.f));
    panel.AddComponent<Image>().SetColor(kHelpPanelColor);
    // Positions are measured from the panel's centre, so the title sits half a row below the top
    // edge: 220 - 22 = 198.
    const float top = 0.5f * kHelpPanelSize.y - 0.5f * kHelpLineSpacing;
    Label(panel, "Title", kHelpTitle, kHelpLineSize, {0.f, top}, kHelpTitleFontSize);
    // Row 0 is the title's, so lines start at row 1: the first lands at 198 - 44 = 154 and the
    // eighth at 198 - 352 = -154.
    float row = 1.f;
    for (const std::string_view line : kHelpLines)
        Label(panel, "Line", line, kHelpLineSize, {0.f, top - row++ * kHelpLineSpacing},
              kHelpFontSize);
    return panel;
}

}  // namespace

// Call once per canvas, after its other panels are built; each call adds another overlay, button
// and back key.
void AddHelpAndBackKey(GameObject& canvas, Ref<GameObject> storePanel) {
    GameObject& panel = AddHelpPanel(canvas);
    auto& help = canvas.AddComponent<HelpOverlay>();
    help.panel = panel;

    GameObject& button = Box(canvas, kHelpButtonName, kHelpButtonSize, kHelpButtonAt);
    RectOf(button).SetAnchors({1.f, 0.f}, {1.f, 0.f});
    RectOf(button).SetPivot({1.f, 0.f});
    // Set again now that anchors and pivot are both the lower right corner, so the offset means 16
    // in from the right edge and 16 up from the bottom.
    RectOf(button).SetAnchoredPosition(kHelpButtonAt);
    button.AddComponent<Image>().SetColor(ScenePalette::kPanel);
    Label(button, kLabelName, kHelpCaption, kHelpButtonSize, glm::vec2(0.f), kHelpTitleFontSize);
    // The listener holds a Ref, not the local reference, so a click after the overlay is gone does
    // nothing.
    button.AddComponent<Button>().AddListener([overlay = Ref<HelpOverlay>(help)] {
        if (const HelpOverlay* live = overlay.get())
            live->Toggle();
    });

    // Stays empty when the canvas has no cheats panel, as the panel is optional; its closer is
    // added to the list either way.
    Ref<GameObject> cheatsPanel;
    if (GameObject* found =
            canvas.world().Find(canvas.name() + "/" + std::string(kCheatsPanelName)))
        cheatsPanel = *found;
    auto& back = canvas.AddComponent<BackKey>();
    // Order is priority: an open offer is refused first, then help, cheats and store are tried. A
    // closer's result tells whether it had something to close, so a new one must return false when
    // it did nothing, or it would use up the key press.
    back.closers = {[] { return AnswerOpenOffer(false); },
                    [overlay = Ref<HelpOverlay>(help)] {
                        // A missing overlay counts as nothing closed.
                        const HelpOverlay* live = overlay.get();
                        return live && live->Close();
                    },
                    BackKey::ClosePanel(cheatsPanel), BackKey::ClosePanel(std::move(storePanel))};
}

}  // namespace hexisle
