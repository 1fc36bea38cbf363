// HelpOverlay: the panel that lists the controls, opened and closed with H or its "?" button.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class GameObject;

class HelpOverlay : public Behaviour {
  public:
    Ref<GameObject> panel;  // designer-set; starts closed

    [[nodiscard]] bool IsOpen() const;
    void Toggle() const;
    // False when it was not open.
    bool Close() const;

    void Awake() override;
    void Update() override;
};

}  // namespace hexisle
