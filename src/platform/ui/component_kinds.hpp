// What pointer routing needs to know of a component's class, worked out once per class.
#pragma once

#include <typeinfo>
#include <unordered_map>

namespace hexisle {

class Component;

struct ComponentKind {
    bool rectTransform = false;
    bool graphic = false;
    bool canvasGroup = false;
    bool pointerDown = false;
    bool drag = false;
    bool pointerUp = false;
    bool click = false;

    [[nodiscard]] bool receiver() const noexcept {
        return pointerDown || drag || pointerUp || click;
    }
};

// Routing looks at every component of every rectangle on each press; a dynamic_cast per
// interface per component costs far more than one lookup by the component's exact class.
class ComponentKinds {
  public:
    [[nodiscard]] const ComponentKind& Of(const Component& component);

  private:
    std::unordered_map<const std::type_info*, ComponentKind> kinds_;
};

}  // namespace hexisle
