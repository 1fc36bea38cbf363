// The figure's state names by work kind, and the stroke relay to the building.
#include "production/animation_trigger.hpp"

#include "platform/animation/animator.hpp"
#include "platform/scene/game_object.hpp"
#include "production/build_animation.hpp"

namespace hexisle {

// The views point at string literals, so they outlive the call. Names are not always the
// enumerator's: Mining gives "Mine" and Oiling gives "Oil".
std::string_view AnimationTrigger::StateName(WorkerAnim anim) noexcept {
    switch (anim) {
        case WorkerAnim::Farm:
            return "Farm";
        case WorkerAnim::Lumber:
            return "Lumber";
        case WorkerAnim::Fishing:
            return "Fishing";
        case WorkerAnim::Mining:
            return "Mine";
        case WorkerAnim::Oiling:
            return "Oil";
    }
    // Reached by a kind without a case; the empty name makes Start skip Play.
    return {};
}

void AnimationTrigger::Awake() {
    _animator = GetComponent<Animator>();
}

void AnimationTrigger::Start() {
    Animator* figure = _animator.get();
    const std::string_view state = StateName(anim);
    if (figure && !state.empty())
        figure->Play(state);
}

void AnimationTrigger::ShakeBuild() const {
    // The handle is resolved anew on each stroke, so a stroke with no building does nothing.
    if (BuildAnimation* building = build.get())
        building->TriggerAnim();
}

// Events with other names are ignored, whichever animator sends them.
void AnimationTrigger::OnAnimationEvent(Animator&, std::string_view eventName) {
    if (eventName == kStrokeEvent)
        ShakeBuild();
}

}  // namespace hexisle
