// SeaSurface: the open water around a scene at its object's height, which the front-end draws
// with waves and with foam where solid tiles meet it.
#pragma once

#include "platform/scene/component.hpp"

namespace hexisle {

class SeaSurface : public Behaviour {
  public:
    // The water's level in world units: its object's world height.
    [[nodiscard]] float level() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hexisle
