// LevelModelFit: grows a building's model with the level look its upgrades swap in.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class MeshFilter;
class Transform;

// The level looks are plain shapes of growing height; the model keeps its own shape and takes
// their height as a gentle scale, so each bought level shows.
class LevelModelFit : public Behaviour {
  public:
    // The scale a level look of `height` (in cells) gives the model.
    [[nodiscard]] static float ScaleFor(float height) noexcept;

    Ref<MeshFilter> level;
    Ref<Transform> model;
    float cellSize = 1.f;

    void Update() override;

  private:
    float fittedHeight_ = -1.f;
};

}  // namespace hexisle
