// The routine wrappers of PausableRoutineManager.
#include "frame/pausable_routine_manager.hpp"

#include <utility>

#include "platform/routines/wait.hpp"
#include "platform/scene/game_object.hpp"

namespace hexisle {

RoutineHandle PausableRoutineManager::StartPausableRoutine(Routine routine, GameObject* object) {
    if (object)
        return StartRoutine(PausableRoutineWithObject(std::move(routine), Ref<GameObject>(object)));
    return StartRoutine(PausableRoutine(std::move(routine)));
}

Routine PausableRoutineManager::PausableRoutine(Routine routine) {
    co_await std::move(routine);
}

Routine PausableRoutineManager::PausableRoutineWithObject(Routine routine, Ref<GameObject> object) {
    // Checked once: an object switched on later does not bring the routine back.
    if (object && object->activeInHierarchy()) {
        co_await std::move(routine);
    } else {
        co_await Wait::Frame();
    }
}

}  // namespace hexisle
