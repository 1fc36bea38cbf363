// AddWorldButton: the canvas, the button with its face, the price label.
#include "content/world_button.hpp"

#include "content/interface_boxes.hpp"
#include "content/scene_palette.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/constant_screen_size.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/type_scale.hpp"

namespace hexisle {
namespace {

// Canvas units per world unit: the panel is laid out in pixels of a 100-pixel metre.
constexpr float kWorldScale = 0.01f;
constexpr glm::vec2 kButtonSize{120.f, 50.f};
constexpr int kFontSize = TypeScale::kHeading;
constexpr float kPixelsPerUnit = 0.55f;  // the price at about 18 pixels, at any tilt

}  // namespace

WorldButton AddWorldButton(GameObject& parent, std::string panelName, glm::vec3 localPosition) {
    World& world = parent.world();
    GameObject& panel =
        world.CreateObject<RectTransform>(std::move(panelName), &parent.transform());
    panel.transform().SetLocalPosition(localPosition);
    panel.transform().SetLocalScale(glm::vec3(kWorldScale));
    // Readable at every camera distance, and tapped where it is drawn.
    panel.AddComponent<ConstantScreenSize>().pixelsPerUnit = kPixelsPerUnit;
    RectOf(panel).SetSizeDelta(kButtonSize);
    panel.AddComponent<Canvas>().SetRenderMode(CanvasRenderMode::WorldSpace);

    GameObject& face =
        world.CreateObject<RectTransform>(std::string(kBuyButtonName), &panel.transform());
    RectOf(face).SetSizeDelta(kButtonSize);
    face.AddComponent<Image>().SetColor(ScenePalette::kPanel);
    auto& button = face.AddComponent<Button>();

    GameObject& caption =
        world.CreateObject<RectTransform>(std::string(kPriceName), &face.transform());
    RectOf(caption).SetAnchors({0.f, 0.f}, {1.f, 1.f});
    RectOf(caption).SetSizeDelta(glm::vec2(0.f));
    auto& label = caption.AddComponent<Text>();
    label.SetFontSize(kFontSize);
    label.SetColor(ScenePalette::kButtonLabel);
    return WorldButton{panel, button, label};
}

}  // namespace hexisle
