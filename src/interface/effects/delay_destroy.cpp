// DelayDestroy: the pool's delayed return and the destruction that backs it up.
#include "interface/effects/delay_destroy.hpp"

#include "platform/lifetime/template_instance_pool.hpp"
#include "platform/routines/wait.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

void DelayDestroy::OnEnable() {
    world().System<TemplateInstancePool>().Return(gameObject(), TimeToDestroy);
    StartRoutine(DestroyLater());
}

Routine DelayDestroy::DestroyLater() {
    co_await Wait::Seconds(TimeToDestroy);
    world().Destroy(gameObject());
}

}  // namespace hexisle
