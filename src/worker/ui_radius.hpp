// UiRadius: shows its marker (the first child) while the worker stands within Range on the
// ground, whatever the height.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class GameObject;

class UiRadius : public Component {
  public:
    float Range = 3.f;  // designer-set

    void Awake() override;
    void Update() override;

  private:
    Ref<GameObject> _player;
};

}  // namespace hexisle
