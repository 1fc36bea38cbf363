// Animator: plays one state per layer of an animator controller, led by its parameters.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.hpp"
#include "platform/scene/component.hpp"

namespace hexisle {

enum class AnimatorUpdateMode { GameTime, RealTime };

struct AnimatorStateInfo {
    std::string_view name;       // empty when the layer does not exist
    float normalizedTime = 0.f;  // whole cycles included for looping states; 1 at most otherwise
    float lengthSeconds = 0.f;
    bool loop = false;
};

// Advanced by the AnimationSystem after Update while enabled and active. Wrong names and layer
// indices are designer data, so they log a warning and change nothing. The state survives
// being disabled; Rebind returns everything to the controller's defaults.
class Animator : public Behaviour {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Validates (std::invalid_argument) and starts every layer in its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const AnimatorController* controller() const noexcept {
        return controller_.get();
    }
    void Rebind();

    // Plays `state` on `layer`, or on the first layer that has it when `layer` is -1, from
    // `normalizedTime`; without a time a state that is already playing goes on undisturbed.
    void Play(std::string_view state, int layer = -1,
              std::optional<float> normalizedTime = std::nullopt);

    void SetBool(std::string_view parameter, bool value);
    [[nodiscard]] bool GetBool(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    [[nodiscard]] float GetFloat(std::string_view parameter) const;
    // Stays pending until a transition uses it or it is reset.
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);

    [[nodiscard]] int layerCount() const noexcept { return static_cast<int>(layers_.size()); }
    // -1 when there is no such layer.
    [[nodiscard]] int GetLayerIndex(std::string_view layer) const noexcept;
    // Clamped to 0..1; it is how much the layer's pose counts when the front-end blends them.
    void SetLayerWeight(int layer, float weight);
    [[nodiscard]] float GetLayerWeight(int layer) const;

    [[nodiscard]] AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    // The playing state's name on `layer`, empty without a controller or layer.
    [[nodiscard]] std::string_view currentState(int layer = 0) const;
    [[nodiscard]] bool IsPlaying(std::string_view state, int layer = 0) const {
        return !state.empty() && currentState(layer) == state;
    }

    [[nodiscard]] float speed() const noexcept { return speed_; }
    void SetSpeed(float speed) noexcept;
    [[nodiscard]] AnimatorUpdateMode updateMode() const noexcept { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) noexcept { updateMode_ = mode; }

    // One animation step: transitions, then time, then the events passed.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct LayerRun {
        int state = 0;                // index into the layer's states
        double normalizedTime = 0.0;  // double: looping states count cycles for hours
        float weight = 1.f;
    };
    [[nodiscard]] bool Ready(std::string_view operation) const;
    [[nodiscard]] int FindParameterIndex(std::string_view parameter,
                                         AnimatorParameterType type) const;
    [[nodiscard]] bool ValidLayer(int layer) const;
    [[nodiscard]] bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void TakeTransitions(std::size_t layer);
    void AdvanceLayer(std::size_t layer, float seconds, std::vector<std::string_view>& events);
    void Deliver(const std::vector<std::string_view>& events);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<LayerRun> layers_;
    std::vector<float> parameterValues_;  // parallel to the controller's parameters
    float speed_ = 1.f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::GameTime;
};

}  // namespace hexisle
