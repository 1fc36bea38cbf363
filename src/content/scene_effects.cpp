// FloatingTextReturn and the floating text template.
#include "content/floating_text.hpp"

#include <string>

#include "content/scene_palette.hpp"
#include "interface/text_res_fx.hpp"
#include "platform/lifetime/template_instance_pool.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {
namespace {

constexpr int kFontSize = 24;

}  // namespace

void FloatingTextReturn::OnEnable() {
    world().System<TemplateInstancePool>().Return(gameObject(), kShownSeconds);
}

void FloatingTextReturn::Update() {
    Transform& placed = transform();
    placed.SetPosition(placed.position() +
                       glm::vec3(0.f, kRisePerSecond * world().clock().deltaTime(), 0.f));
}

Prefab FloatingTextTemplate() {
    return Prefab(std::string(kFloatingTextName), [](GameObject& root) {
        World& world = root.world();
        auto& text = root.AddComponent<TextResFx>();
        text.Icon = world.CreateObject("Icon", &root.transform()).AddComponent<Image>();
        auto& label = world.CreateObject("Label", &root.transform()).AddComponent<Text>();
        label.SetFontSize(kFontSize);
        label.SetColor(ScenePalette::kPiece[0]);
        text.Text = label;
        root.AddComponent<FloatingTextReturn>();
    });
}

}  // namespace hexisle
