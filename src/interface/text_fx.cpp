// TextFx: registration and the hand-out of floating texts.
#include "interface/text_fx.hpp"

#include <string>

#include "frame/scene_service.hpp"
#include "interface/text_res_fx.hpp"
#include "platform/lifetime/template_instance_pool.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {

// Keeps one registered holder and hands out floating count labels on request. Instance works from
// the same instance_ that Awake fills, so callers and registration share one reference. SpawnText
// takes an object from the pool, places it and writes the count.
Ref<TextFx> TextFx::instance_;
SceneSearch TextFx::search_;

TextFx* TextFx::Instance() {
    return FindRemembered(instance_, search_);
}

void TextFx::Awake() {
    if (TextFx* registered = instance_.get(); registered && registered != this) {
        world().Destroy(gameObject());
        return;
    }
    instance_ = this;
}

TextResFx* TextFx::SpawnText(glm::vec3 position, std::int32_t coins) {
    if (FxTemplate.IsEmpty())
        return nullptr;
    GameObject& shown = world().System<TemplateInstancePool>().Get(FxTemplate, &transform());
    Transform& placed = shown.transform();
    // A pooled object may come back with the scale of its last use, so it is reset on every spawn.
    placed.SetLocalScale(glm::vec3(1.f));
    placed.SetPosition(position);
    placed.SetRotation(transform().rotation());
    TextResFx* text = shown.GetComponent<TextResFx>();
    // Without a label the object still appears, only with its text unwritten; 25 coins read "+25".
    if (Text* label = text ? text->Text.get() : nullptr)
        label->SetText(std::string(kPlusPrefix) + std::to_string(coins));
    return text;
}

}  // namespace hexisle
