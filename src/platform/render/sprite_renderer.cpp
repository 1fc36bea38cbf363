// Sprite renderers' sign-up with the world's draw list.
#include "platform/render/sprite_renderer.hpp"

#include "platform/display/enabled_set.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

void SpriteRenderer::OnEnable() {
    world().System<EnabledSet<SpriteRenderer>>().Add(*this);
}

void SpriteRenderer::OnDisable() {
    if (auto* sprites = world().FindSystem<EnabledSet<SpriteRenderer>>())
        sprites->Remove(*this);
}

}  // namespace hexisle
