// Sea surfaces sign up with the world as mesh renderers do, so the front-end finds one cheaply.
#include "platform/render/sea_surface.hpp"

#include "platform/display/enabled_set.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

float SeaSurface::level() const {
    return transform().position().y;
}

void SeaSurface::OnEnable() {
    world().System<EnabledSet<SeaSurface>>().Add(*this);
}

void SeaSurface::OnDisable() {
    if (auto* seas = world().FindSystem<EnabledSet<SeaSurface>>())
        seas->Remove(*this);
}

}  // namespace hexisle
