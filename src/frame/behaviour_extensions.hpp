// Helpers on components: the UniqueID of their object, their execution order, and routines
// started on the shared PausableRoutineManager.
#pragma once

#include <string>

#include "platform/routines/routine.hpp"
#include "platform/scene/component.hpp"

namespace hexisle::BehaviourExtensions {

// The id of the UniqueID on the component's object; throws when the object has none.
[[nodiscard]] const std::string& GetID(const Component& component);

// The execution order the component's class declares, or 0.
[[nodiscard]] int GetDefaultExecutionOrder(const Component& component) noexcept;

// On the shared manager; with tieToObject the routine runs only if the component's object is
// active when it starts. Throws when there is no manager.
RoutineHandle StartPausableRoutine(Component& component, Routine routine, bool tieToObject);

}  // namespace hexisle::BehaviourExtensions
