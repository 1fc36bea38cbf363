// Component and Behaviour: forwarding to the world that runs their moments.
#include "platform/scene/component.hpp"

#include "platform/core/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

// The passes over many components read one line of each.
static_assert(sizeof(Behaviour) <= 64, "a behaviour's engine part fits one cache line");

// Calls on a component are passed on to its object or, through the world, to the routine scheduler
// and the invoker, with the component itself as the owner that StopAllRoutines and CancelInvokes
// select by. The object, world and class pointers used here are set at attachment, so starting
// routines or invokes needs an attached component.
Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
bool Component::CompareTag(std::string_view tag) const noexcept {
    return gameObject_->CompareTag(tag);
}
std::string Component::DescribeForLog() const {
    return gameObject_ ? gameObject_->ScenePath() : std::string();
}

// Combines the object's state with the virtual enabled(), which is constantly true unless a class
// such as Behaviour overrides it; an unattached component gives false.
bool Component::isActiveAndEnabled() const noexcept {
    return gameObject_ && gameObject_->activeInHierarchy() && enabled();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) {
        Log::Error(
            "Routine couldn't be started because the game object '" + name() + "' is inactive!",
            this);
        return {};
    }
    // Its routines have been stopped already; a new one would outlive it.
    if (destroying_) {
        Log::Error("Routine couldn't be started because the game object '" + name() +
                       "' is being destroyed!",
                   this);
        return {};
    }
    return world().routines().Start(std::move(routine), *this);
}

void Component::StopRoutine(RoutineHandle handle) {
    world().routines().Stop(handle);
}
void Component::StopAllRoutines() {
    world().routines().StopAll(*this);
}
bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return world().routines().IsRunning(handle);
}

InvokeHandle Component::Invoke(std::function<void()> action, float seconds) {
    return world().invoker().Schedule(*this, std::move(action), seconds);
}
InvokeHandle Component::InvokeRepeating(std::function<void()> action, float seconds,
                                        float repeatSeconds) {
    return world().invoker().Schedule(*this, std::move(action), seconds, repeatSeconds);
}
void Component::CancelInvoke(InvokeHandle handle) {
    world().invoker().Cancel(handle);
}
void Component::CancelInvokes() {
    world().invoker().CancelAll(*this);
}
bool Component::IsInvoking() const {
    return pendingInvokes_ > 0;
}

void Component::StopBeingQuiet() noexcept {
    // Flag and count must change together: GameObject::ForgetCounted takes one off loudComponents_
    // for a component that is not quiet, so a second increment here would never be taken back.
    if (!quiet_)
        return;
    quiet_ = false;
    ++gameObject_->loudComponents_;
    // Transforms are quiet from attachment, so this flag is what tells the object's switches to
    // visit one.
    if (class_->isTransform)
        gameObject_->transformHeard_ = true;
}

void Behaviour::SetEnabled(bool enabled) {
    if (behaviourEnabled_ == enabled)
        return;
    // Stored before the world is told, so enabled() already gives the new value to whatever the
    // world runs in response.
    behaviourEnabled_ = enabled;
    world().SetEnabled(*this, enabled);
}

}  // namespace hexisle
