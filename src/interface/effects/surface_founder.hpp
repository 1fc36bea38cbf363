// SurfaceFounder: pins chosen axes of its object's position to another object's, every frame.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class GameObject;

// Without a surface object every axis keeps its own value.
class SurfaceFounder : public Behaviour {
  public:
    // Designer-set: the axes that follow surfaceObject.
    bool x = false;
    bool y = false;
    bool z = false;
    float coord_x = 0.f;  // the position being built
    float coord_y = 0.f;
    float coord_z = 0.f;
    Ref<GameObject> surfaceObject;  // designer-set

    void Update() override;
};

}  // namespace hexisle
