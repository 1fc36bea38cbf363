// PausableRoutineManager: the shared runner of routines that must outlive their caller's
// deactivation; they stop only with the manager's own scene object.
#pragma once

#include <string_view>

#include "frame/singleton.hpp"
#include "platform/routines/routine.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class GameObject;

class PausableRoutineManager : public Singleton<PausableRoutineManager> {
  public:
    static constexpr std::string_view kClassName = "PausableRoutineManager";
    static constexpr int kExecutionOrder = -1000;

    // Runs routine on the manager. With an object, the routine runs only if that object is
    // active when the wrapper starts; otherwise the wrapper waits one frame and ends.
    RoutineHandle StartPausableRoutine(Routine routine, GameObject* object = nullptr);

    // The wrappers themselves; they hold no pause logic.
    [[nodiscard]] static Routine PausableRoutine(Routine routine);
    [[nodiscard]] static Routine PausableRoutineWithObject(Routine routine, Ref<GameObject> object);
};

}  // namespace hexisle
