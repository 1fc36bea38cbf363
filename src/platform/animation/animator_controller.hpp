// The definition an Animator plays: parameters, and per layer its states and the transitions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hexisle {

enum class AnimatorParameterType { Bool, Float, Trigger };

struct AnimatorParameter {
    AnimatorParameter() = default;
    AnimatorParameter(std::string parameterName, AnimatorParameterType parameterType,
                      float value = 0.f)
        : name(std::move(parameterName)), type(parameterType), defaultValue(value) {}

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.f;  // a Bool or Trigger is set when not 0
};

// A named moment of a state, raised each time the state's time passes it.
struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(std::string eventName, float time)
        : name(std::move(eventName)), normalizedTime(time) {}

    std::string name;
    float normalizedTime = 0.f;  // 0 is the state's start, 1 its end
};

struct AnimatorState {
    AnimatorState() = default;
    explicit AnimatorState(std::string stateName, float length = 1.f, bool loops = true)
        : name(std::move(stateName)), lengthSeconds(length), loop(loops) {}

    std::string name;
    float lengthSeconds = 1.f;
    bool loop = true;
    float speed = 1.f;
    std::vector<AnimationEvent> events;
};

enum class AnimatorConditionMode {
    If,     // a Bool is set or a Trigger is pending
    IfNot,  // a Bool is clear
    Greater,
    Less,
};

struct AnimatorCondition {
    AnimatorCondition() = default;
    AnimatorCondition(std::string parameterName, AnimatorConditionMode conditionMode,
                      float value = 0.f)
        : parameter(std::move(parameterName)), mode(conditionMode), threshold(value) {}

    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;  // for Greater and Less
};

struct AnimatorTransition {
    AnimatorTransition() = default;
    AnimatorTransition(std::string source, std::string target,
                       std::vector<AnimatorCondition> when = {},
                       std::optional<float> exitAt = std::nullopt)
        : from(std::move(source)),
          to(std::move(target)),
          conditions(std::move(when)),
          exitTime(exitAt) {}

    std::string from;  // empty: from any state of the layer (never to the state playing)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // The normalized time the source state must have reached; none: leaves at once.
    std::optional<float> exitTime;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.f;
    std::vector<AnimatorState> states;
    std::string defaultState;                     // empty: the first state
    std::vector<AnimatorTransition> transitions;  // tried in order; the first that holds is taken
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Throws std::invalid_argument naming the controller and the faulty entry: duplicate or
    // unknown names, a non-finite or non-positive length, a condition of the wrong type.
    void Validate() const;

    [[nodiscard]] const AnimatorParameter* FindParameter(std::string_view parameter) const noexcept;
};

}  // namespace hexisle
