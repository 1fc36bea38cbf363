// Helpers on components.
#include "frame/behaviour_extensions.hpp"

#include <stdexcept>
#include <utility>

#include "frame/pausable_routine_manager.hpp"
#include "frame/unique_id.hpp"
#include "platform/scene/game_object.hpp"

namespace hexisle::BehaviourExtensions {

// Small lookups on a component, plus a way to start a routine on the shared manager; a missing
// UniqueID or manager raises a logic_error naming the object's scene path. GetID returns a
// reference into the UniqueID, so copy it if it must outlive that component.
const std::string& GetID(const Component& component) {
    const UniqueID* unique = component.GetComponent<UniqueID>();
    if (!unique)
        throw std::logic_error("No UniqueID on " + component.gameObject().ScenePath());
    return unique->id;
}

int GetDefaultExecutionOrder(const Component& component) noexcept {
    return component.executionOrder();
}

RoutineHandle StartPausableRoutine(Component& component, Routine routine, bool tieToObject) {
    PausableRoutineManager* manager = PausableRoutineManager::Instance();
    if (!manager)
        throw std::logic_error("No PausableRoutineManager for a routine of " +
                               component.gameObject().ScenePath());
    // A null object means the routine is tied to nothing.
    return manager->StartPausableRoutine(std::move(routine),
                                         tieToObject ? &component.gameObject() : nullptr);
}

}  // namespace hexisle::BehaviourExtensions
