// The floating "+N" text that rises over a producing building: its template, and the part that
// lifts it and gives it back to the template instance pool.
#pragma once

#include <string_view>

#include "platform/scene/component.hpp"
#include "platform/scene/prefab.hpp"

namespace hexisle {

// Without it every text stays in the scene once shown, and a long game piles them up.
class FloatingTextReturn : public Behaviour {
  public:
    static constexpr float kShownSeconds = 1.f;
    static constexpr float kRisePerSecond = 1.5f;

    void OnEnable() override;
    void Update() override;
};

inline constexpr std::string_view kFloatingTextName = "FloatingText";

[[nodiscard]] Prefab FloatingTextTemplate();

}  // namespace hexisle
