// DestroyAfterTime: one delayed destruction, scheduled before the first frame.
#include "interface/effects/destroy_after_time.hpp"

#include "platform/scene/world.hpp"

namespace hexisle {

void DestroyAfterTime::Start() {
    world().Destroy(gameObject(), lifetime);
}

}  // namespace hexisle
