// Text labels and their sign-up with the world's set of labels the front-end draws.
#include "platform/ui/text.hpp"

#include "platform/display/enabled_set.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"

namespace hexisle {

bool Text::isWorldLabel() const {
    const Canvas* on = canvas();
    return !on || on->renderMode() == CanvasRenderMode::WorldSpace;
}

void Text::OnEnable() {
    world().System<EnabledSet<Text>>().Add(*this);
}

void Text::OnDisable() {
    if (auto* labels = world().FindSystem<EnabledSet<Text>>())
        labels->Remove(*this);
}

}  // namespace hexisle
