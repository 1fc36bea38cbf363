// GpuInstancingEnabler: gives its object's mesh renderer a property block of its own, so objects
// sharing a material can still be drawn instanced.
#pragma once

#include "platform/scene/component.hpp"

namespace hexisle {

class GpuInstancingEnabler : public Behaviour {
  public:
    void Awake() override;
};

}  // namespace hexisle
