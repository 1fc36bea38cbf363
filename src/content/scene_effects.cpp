// The floating text and hex opening templates.
#include "content/scene_effects.hpp"

#include <string>

#include "content/scene_palette.hpp"
#include "interface/effects/delay_destroy.hpp"
#include "interface/effects/destroy_after_time.hpp"
#include "interface/text_res_fx.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/type_scale.hpp"

namespace hexisle {
namespace {

// Describes two effects as prefabs whose builder functions assemble the objects: a floating text
// with an icon and a label, and a translucent sphere for an opening hex. Both carry their own
// timer component on the root, set to the same kShownSeconds, so whoever spawns one need not
// remove it.
constexpr float kShownSeconds = 1.f;
constexpr int kFontSize = TypeScale::kBody;
// Radius and height are in cells and get multiplied by cellSize: for cells of 2 the sphere has
// radius 1.2 and its centre is 2 above the root, so its lowest point is 0.8 up.
constexpr float kBurstRadius = 0.6f;
constexpr float kBurstHeight = 1.f;

}  // namespace

Prefab FloatingTextTemplate() {
    return Prefab(std::string(kFloatingTextName), [](GameObject& root) {
        World& world = root.world();
        auto& text = root.AddComponent<TextResFx>();
        // Icon and label are children of the root, and TextResFx is handed both here so that it
        // can fill them in.
        text.Icon = world.CreateObject("Icon", &root.transform()).AddComponent<Image>();
        auto& label = world.CreateObject("Label", &root.transform()).AddComponent<Text>();
        label.SetFontSize(kFontSize);
        label.SetColor(ScenePalette::PieceColor(ResourceType::Coin));
        label.SetWorldLayout({.priority = WorldLabelLayout::kCount});
        text.Text = label;
        root.AddComponent<DelayDestroy>().TimeToDestroy = kShownSeconds;
    });
}

Prefab HexOpenFxTemplate(float cellSize) {
    return Prefab(std::string(kHexOpenFxName), [cellSize](GameObject& root) {
        GameObject& burst = root.world().CreateObject("Burst", &root.transform());
        burst.transform().SetLocalPosition({0.f, kBurstHeight * cellSize, 0.f});
        burst.AddComponent<MeshRenderer>(Mesh::Sphere(kBurstRadius * cellSize),
                                         ScenePalette::kBoostFx);
        // The timer is on the root, not on the sphere, so the whole effect goes at once.
        root.AddComponent<DestroyAfterTime>().lifetime = kShownSeconds;
    });
}

}  // namespace hexisle
