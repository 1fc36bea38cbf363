// Checks of an animator controller's definition, done once when an Animator takes it.
#include "platform/animation/animator_controller.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace hexisle {
namespace {

// Checks a controller's definition and throws std::invalid_argument, naming the controller, at the
// first problem found. Validate covers parameter names first and then each layer with its states,
// events, transitions and conditions. Animator validates before storing a controller and
// afterwards indexes states and parameters without further tests, so a check removed here must be
// replaced there. The checks also count on Fail not returning, since some use a pointer right
// after testing it.
void Fail(const AnimatorController& controller, const std::string& what) {
    throw std::invalid_argument("Animator controller '" + controller.name + "': " + what);
}

bool HasState(const AnimatorLayer& layer, std::string_view state) {
    return std::any_of(layer.states.begin(), layer.states.end(),
                       [&](const AnimatorState& s) { return s.name == state; });
}

void ValidateCondition(const AnimatorController& controller, const AnimatorCondition& condition) {
    const AnimatorParameter* parameter = controller.FindParameter(condition.parameter);
    if (!parameter)
        Fail(controller, "unknown parameter in a condition: " + condition.parameter);
    const bool comparison = condition.mode == AnimatorConditionMode::Greater ||
                            condition.mode == AnimatorConditionMode::Less;
    const bool isFloat = parameter->type == AnimatorParameterType::Float;
    // Greater and Less need a float, If and IfNot anything else. Greater on a bool gives true
    // against false and fails; If on a float gives false against true and fails as well.
    if (comparison != isFloat)
        Fail(controller, "condition does not fit the parameter's type: " + condition.parameter);
    if (parameter->type == AnimatorParameterType::Trigger &&
        condition.mode != AnimatorConditionMode::If)
        Fail(controller, "a trigger can only be tested for being set: " + condition.parameter);
}

void ValidateLayer(const AnimatorController& controller, const AnimatorLayer& layer) {
    // Layers start at state 0 when no default is named, so at least one state must exist.
    if (layer.states.empty())
        Fail(controller, "layer without states: " + layer.name);
    if (!std::isfinite(layer.defaultWeight))
        Fail(controller, "layer weight is not finite: " + layer.name);
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        const AnimatorState& state = layer.states[i];
        // Compares only with earlier states, so each pair is tested once.
        for (std::size_t j = 0; j < i; ++j)
            if (layer.states[j].name == state.name)
                Fail(controller, "duplicate state " + state.name + " in layer " + layer.name);
        // The length divides the step time in Animator. Finiteness is tested separately because
        // NaN <= 0 is false and would pass the second test.
        if (!std::isfinite(state.lengthSeconds) || state.lengthSeconds <= 0.f)
            Fail(controller, "state length must be positive: " + state.name);
        // Negative speeds are accepted; the animator holds the pose for them.
        if (!std::isfinite(state.speed))
            Fail(controller, "state speed is not finite: " + state.name);
        for (const AnimationEvent& event : state.events)
            if (!std::isfinite(event.normalizedTime) || event.normalizedTime < 0.f ||
                event.normalizedTime > 1.f)
                Fail(controller, "event time outside 0..1: " + state.name + "/" + event.name);
    }
    // An empty name is valid and stands for the first state.
    if (!layer.defaultState.empty() && !HasState(layer, layer.defaultState))
        Fail(controller, "unknown default state " + layer.defaultState + " in " + layer.name);
    for (const AnimatorTransition& transition : layer.transitions) {
        // An empty source is valid and means any state.
        if (!transition.from.empty() && !HasState(layer, transition.from))
            Fail(controller, "transition from unknown state: " + transition.from);
        // An unknown target would give state index -1 when the transition is taken.
        if (!HasState(layer, transition.to))
            Fail(controller, "transition to unknown state: " + transition.to);
        // The range is left open: 2.5 makes a looping state run two and a half cycles before
        // leaving.
        if (transition.exitTime && !std::isfinite(*transition.exitTime))
            Fail(controller, "exit time is not finite: " + transition.to);
        for (const AnimatorCondition& condition : transition.conditions)
            ValidateCondition(controller, condition);
    }
}

}  // namespace

// The pointer leads into the parameters vector, so Animator subtracts data() to get the index: the
// third parameter gives 2. It holds only while that vector is unchanged.
const AnimatorParameter* AnimatorController::FindParameter(
    std::string_view parameter) const noexcept {
    for (const AnimatorParameter& p : parameters)
        if (p.name == parameter)
            return &p;
    return nullptr;
}

// Unique names let every lookup by name stop at its first match. A controller with no parameters
// or no layers passes.
void AnimatorController::Validate() const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (parameters[j].name == parameters[i].name)
                Fail(*this, "duplicate parameter " + parameters[i].name);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (layers[j].name == layers[i].name)
                Fail(*this, "duplicate layer " + layers[i].name);
        ValidateLayer(*this, layers[i]);
    }
}

}  // namespace hexisle
