// Animator: layer runs, parameters, transitions and events.
#include "platform/animation/animator.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/animation/animation_event_receiver.hpp"
#include "platform/animation/animation_system.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// A step longer than this many cycles of one state only replays the same events again.
constexpr double kMaxEventCyclesPerStep = 16.0;

// Linear search by exact name. Validate refuses duplicate state names within a layer, so the first
// match is the only one.
int FindState(const AnimatorLayer& layer, std::string_view state) {
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == state)
            return static_cast<int>(i);
    return -1;
}

// An empty default name means the first state. Index 0 exists in a validated layer, since a layer
// without states is refused.
int DefaultState(const AnimatorLayer& layer) {
    return layer.defaultState.empty() ? 0 : std::max(0, FindState(layer, layer.defaultState));
}

// Built by appending: GCC 12 warns falsely about `"literal" + std::string` temporaries.
std::string Message(std::string_view what, std::string_view name, bool quoted = true) {
    // Quoted, the name "Run" ends the text as 'Run'; unquoted, a layer index ends it as a bare 3.
    std::string text(what);
    text += quoted ? " '" : " ";
    text += name;
    if (quoted)
        text += '\'';
    return text;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Checked before anything is replaced: if Validate throws, the old controller and its running
    // state stay as they were. A null controller is accepted and leaves the animator empty.
    if (controller)
        controller->Validate();
    controller_ = std::move(controller);
    Rebind();
}

// Rebuilds layers_ and parameterValues_ in the controller's order, so one index serves both the
// definition and its running value. Code that indexes them relies on this match. Speed and update
// mode belong to the animator and are kept.
void Animator::Rebind() {
    layers_.clear();
    parameterValues_.clear();
    if (!controller_)
        return;
    for (const AnimatorLayer& layer : controller_->layers)
        layers_.push_back({DefaultState(layer), 0.0, std::clamp(layer.defaultWeight, 0.f, 1.f)});
    // Bools and triggers share the float array as exactly 0 or 1, so a default of 0.5 on a bool is
    // stored as 1. A trigger with a non-zero default starts out pending.
    for (const AnimatorParameter& parameter : controller_->parameters)
        parameterValues_.push_back(parameter.type == AnimatorParameterType::Float
                                       ? parameter.defaultValue
                                       : (parameter.defaultValue != 0.f ? 1.f : 0.f));
}

bool Animator::Ready(std::string_view operation) const {
    if (controller_)
        return true;
    Log::Warning(Message("Animator has no controller:", operation, false), this);
    return false;
}

// Resolves a name to its slot in parameterValues_, or -1 after a warning. The type must match
// exactly: GetBool on a trigger warns and returns false instead of reading its pending flag.
int Animator::FindParameterIndex(std::string_view parameter, AnimatorParameterType type) const {
    if (!Ready(parameter))
        return -1;
    const auto& parameters = controller_->parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name != parameter)
            continue;
        if (parameters[i].type != type) {
            Log::Warning(Message("Animator parameter has another type:", parameter), this);
            return -1;
        }
        return static_cast<int>(i);
    }
    Log::Warning(Message("Animator parameter does not exist:", parameter), this);
    return -1;
}

// Without a controller layerCount is 0 and every index fails, so callers ask Ready first to have
// the warning name the real cause.
bool Animator::ValidLayer(int layer) const {
    if (layer >= 0 && layer < layerCount())
        return true;
    Log::Warning(Message("Animator layer index out of range:", std::to_string(layer), false), this);
    return false;
}

// Switches the state at once, but time moves only in the next Advance. Transitions are tested
// first there, so one whose conditions already hold can leave the new state before it has moved.
// Parameters and pending triggers are not touched.
void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    if (!Ready(state))
        return;
    if (layer != -1 && !ValidLayer(layer))
        return;
    // With -1 the range covers all layers, and the search stops at the first one holding the
    // state. With no layers the range is 0 to -1, so the loop is skipped and the warning follows.
    const int first = layer == -1 ? 0 : layer;
    const int last = layer == -1 ? layerCount() - 1 : layer;
    for (int l = first; l <= last; ++l) {
        const int index = FindState(controller_->layers[l], state);
        if (index < 0)
            continue;
        LayerRun& run = layers_[l];
        // An explicit time restarts even the state already playing: Play("Run", 0, 0.f) rewinds
        // it, while Play("Run", 0) lets it continue. Negative and non-finite times become 0.
        if (run.state != index || normalizedTime) {
            run.state = index;
            run.normalizedTime = normalizedTime && std::isfinite(*normalizedTime)
                                     ? std::max(0.0, static_cast<double>(*normalizedTime))
                                     : 0.0;
        }
        return;
    }
    Log::Warning(Message("Animator state could not be found:", state), this);
}

void Animator::SetBool(std::string_view parameter, bool value) {
    const int index = FindParameterIndex(parameter, AnimatorParameterType::Bool);
    if (index >= 0)
        parameterValues_[index] = value ? 1.f : 0.f;
}

bool Animator::GetBool(std::string_view parameter) const {
    const int index = FindParameterIndex(parameter, AnimatorParameterType::Bool);
    return index >= 0 && parameterValues_[index] != 0.f;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const int index = FindParameterIndex(parameter, AnimatorParameterType::Float);
    if (index < 0)
        return;
    // A stored NaN would make Greater and Less both false, blocking the transitions that test it,
    // so the previous value is kept.
    if (!std::isfinite(value)) {
        Log::Warning(Message("Animator float is not finite:", parameter), this);
        return;
    }
    parameterValues_[index] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const int index = FindParameterIndex(parameter, AnimatorParameterType::Float);
    return index >= 0 ? parameterValues_[index] : 0.f;
}

// A flag, not a counter: setting a trigger twice before a transition uses it still allows only
// one.
void Animator::SetTrigger(std::string_view parameter) {
    const int index = FindParameterIndex(parameter, AnimatorParameterType::Trigger);
    if (index >= 0)
        parameterValues_[index] = 1.f;
}

void Animator::ResetTrigger(std::string_view parameter) {
    const int index = FindParameterIndex(parameter, AnimatorParameterType::Trigger);
    if (index >= 0)
        parameterValues_[index] = 0.f;
}

// Silent on failure, unlike the calls that take a layer index, so it can be used to probe for a
// layer.
int Animator::GetLayerIndex(std::string_view layer) const noexcept {
    if (!controller_)
        return -1;
    for (std::size_t i = 0; i < controller_->layers.size(); ++i)
        if (controller_->layers[i].name == layer)
            return static_cast<int>(i);
    return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!Ready("SetLayerWeight") || !ValidLayer(layer))
        return;
    if (!std::isfinite(weight)) {
        Log::Warning("Animator layer weight is not finite", this);
        return;
    }
    layers_[layer].weight = std::clamp(weight, 0.f, 1.f);
}

float Animator::GetLayerWeight(int layer) const {
    if (!Ready("GetLayerWeight") || !ValidLayer(layer))
        return 0.f;
    return layers_[layer].weight;
}

// Returns an empty info without a warning when there is no such layer. The name is a view into the
// controller's own string, so it must not be held past the controller's lifetime.
AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount())
        return {};
    const LayerRun& run = layers_[layer];
    const AnimatorState& state = controller_->layers[layer].states[run.state];
    return {state.name, static_cast<float>(run.normalizedTime), state.lengthSeconds, state.loop};
}

std::string_view Animator::currentState(int layer) const {
    return GetCurrentStateInfo(layer).name;
}

// Negative and non-finite speeds become 0. That freezes time but not the animator: Advance still
// takes transitions whose conditions hold.
void Animator::SetSpeed(float speed) noexcept {
    speed_ = std::isfinite(speed) ? std::max(0.f, speed) : 0.f;
}

// All conditions must hold. A transition without conditions passes at once, so only its exit time,
// if it has one, can delay it.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        // Validated with the controller, so the parameter exists.
        const float value = parameterValues_[controller_->FindParameter(condition.parameter) -
                                             controller_->parameters.data()];
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value != 0.f;
                break;
            case AnimatorConditionMode::IfNot:
                holds = value == 0.f;
                break;
            // Both comparisons are strict: a value of 0.5 against a threshold of 0.5 satisfies
            // neither Greater nor Less.
            case AnimatorConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < condition.threshold;
                break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// Called only for the transition being taken, so a trigger tested by a failing transition stays
// pending. Layers step in index order, so a trigger used on layer 0 is already cleared when layer
// 1 tests it in the same step.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        const AnimatorParameter* parameter = controller_->FindParameter(condition.parameter);
        if (parameter->type == AnimatorParameterType::Trigger)
            parameterValues_[parameter - controller_->parameters.data()] = 0.f;
    }
}

void Animator::TakeTransitions(std::size_t layer) {
    const AnimatorLayer& definition = controller_->layers[layer];
    LayerRun& run = layers_[layer];
    const std::string& playing = definition.states[run.state].name;
    // List order is priority: the first transition that passes wins, even if later ones would pass
    // too.
    for (const AnimatorTransition& transition : definition.transitions) {
        const bool fromAny = transition.from.empty();
        // An empty source matches any state except the target itself; otherwise a condition that
        // stays true would restart the target at every step. A transition with a named source may
        // still lead back to that state.
        if (fromAny ? transition.to == playing : transition.from != playing)
            continue;
        // Compared with the time reached by the previous step, counting whole cycles. An exit time
        // of 0.75 still passes at 1.2 on a looping state, and an exit time of 1 on a non-looping
        // state passes in the step after it finishes.
        if (transition.exitTime && run.normalizedTime < static_cast<double>(*transition.exitTime))
            continue;
        if (!ConditionsHold(transition))
            continue;
        ConsumeTriggers(transition);
        run.state = FindState(definition, transition.to);
        run.normalizedTime = 0.0;
        return;  // one transition per layer and step, so chains show each state for a frame
    }
}

void Animator::AdvanceLayer(std::size_t layer, float seconds,
                            std::vector<std::string_view>& events) {
    LayerRun& run = layers_[layer];
    const AnimatorState& state = controller_->layers[layer].states[run.state];
    const double before = run.normalizedTime;
    // Time is measured in cycles: 0.5 s on a 2 s state at speed 1 adds 0.25. Validate requires a
    // positive length, so the division is defined.
    const double step = static_cast<double>(seconds) * speed_ * state.speed / state.lengthSeconds;
    double after = before + std::max(0.0, step);  // a negative state speed holds the pose
    if (!state.loop)
        after = std::min(after, 1.0);
    run.normalizedTime = after;
    // A step that moves nothing passes no events, so a paused clock does not repeat one. A
    // finished non-looping state has before and after both at 1 and stops here too.
    if (state.events.empty() || after <= before)
        return;
    // An event exactly at the step's start counts and one at its end is left to the next step,
    // except at 1, where no further step will move.
    if (!state.loop) {
        // The end counts once, so an event at 1 fires as the state finishes.
        for (const AnimationEvent& event : state.events)
            if (event.normalizedTime >= before &&
                (event.normalizedTime < after || (after == 1.0 && event.normalizedTime == 1.f)))
                events.push_back(event.name);
        return;
    }
    const double firstCycle = std::floor(before);
    const double lastCycle = std::min(std::floor(after), firstCycle + kMaxEventCyclesPerStep);
    // Each cycle touched by the step places the events on the running time. From 0.9 to 1.2, an
    // event at 0.1 is tried at 0.1 and missed, then at 1.1 and passed. Within a cycle, names are
    // added in the state's list order.
    for (double cycle = firstCycle; cycle <= lastCycle; cycle += 1.0)
        for (const AnimationEvent& event : state.events) {
            const double at = cycle + event.normalizedTime;
            if (at >= before && at < after)
                events.push_back(event.name);
        }
}

// Every layer finishes moving before any event goes out, so receivers see the whole step's result
// and may call Play or set parameters without disturbing the loop. Null controllers and negative
// or non-finite times do nothing.
void Animator::Advance(float seconds) {
    if (!controller_ || !std::isfinite(seconds) || seconds < 0.f)
        return;
    // A receiver may swap the controller; the names delivered must outlive that.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    std::vector<std::string_view> events;
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        TakeTransitions(layer);
        AdvanceLayer(layer, seconds, events);
    }
    // Must stay the last action: a receiver may destroy this animator, after which its members may
    // not be touched.
    if (!events.empty())
        Deliver(events);
}

// Hands out the names in order. Events already collected are still delivered if a receiver
// replaces the controller.
void Animator::Deliver(const std::vector<std::string_view>& events) {
    const Ref<Animator> self(this);
    for (std::string_view event : events) {
        // Collected anew for each event, since the previous one may have added or removed
        // components. The handlers run over this copy, not over the component list they may
        // change.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : gameObject().components())
            if (dynamic_cast<AnimationEventReceiver*>(component.get()))
                receivers.emplace_back(component.get());
        for (const Ref<Component>& receiver : receivers) {
            Component* target = receiver.get();
            // Checked before each call: an earlier receiver may have destroyed the next one or
            // this animator.
            if (!target || !self)
                continue;
            world().RunHook(*target, [&] {
                dynamic_cast<AnimationEventReceiver&>(*target).OnAnimationEvent(*this, event);
            });
        }
        if (!self)
            return;
    }
}

void Animator::OnEnable() {
    world().System<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    // FindSystem may return null, and then there is no list to leave.
    if (AnimationSystem* system = world().FindSystem<AnimationSystem>())
        system->Remove(*this);
}

}  // namespace hexisle
