// A component for engine tests that writes every moment it receives into a shared list.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/world.hpp"

namespace hexisle::testing {

// Lines read "label.Moment"; an action can be attached to any moment to poke the engine there.
struct HookLog {
    std::vector<std::string> lines;

    // The lines of one label, without it: {"Awake", "OnEnable", ...}.
    [[nodiscard]] std::vector<std::string> Of(const std::string& label) const {
        std::vector<std::string> found;
        for (const std::string& line : lines)
            if (line.starts_with(label + "."))
                found.push_back(line.substr(label.size() + 1));
        return found;
    }
};

template <int Order = 0>
class OrderedRecorder : public Behaviour {
  public:
    static constexpr int kExecutionOrder = Order;

    OrderedRecorder(HookLog& log, std::string label) : log_(log), label_(std::move(label)) {}

    // Runs after the moment is written down.
    void On(const std::string& moment, std::function<void()> action) {
        actions_[moment] = std::move(action);
    }

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationQuit() override { Record("OnApplicationQuit"); }

  private:
    void Record(const std::string& moment) {
        log_.lines.push_back(label_ + "." + moment);
        if (auto it = actions_.find(moment); it != actions_.end()) {
            const std::function<void()> action = it->second;  // may replace itself
            action();
        }
    }

    HookLog& log_;
    std::string label_;
    std::map<std::string, std::function<void()>> actions_;
};

using Recorder = OrderedRecorder<0>;

// One fixed step per frame keeps the recorded lines easy to predict.
inline constexpr float kFrame = 0.02f;

inline void StepFrames(World& world, int frames, float seconds = kFrame) {
    for (int i = 0; i < frames; ++i)
        world.Step(seconds);
}

}  // namespace hexisle::testing
