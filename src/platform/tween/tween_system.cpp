// Steps the tween engine with the frame's game and real time.
#include "platform/tween/tween_system.hpp"

#include "platform/scene/world.hpp"

namespace hexisle {

void TweenSystem::AfterUpdate() {
    const Clock& clock = world().clock();
    engine_.Advance(clock.deltaTime(), clock.unscaledDeltaTime());
}

}  // namespace hexisle
