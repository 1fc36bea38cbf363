// LevelModelFit: rescales only when the level look changes.
#include "content/level_model_fit.hpp"

#include <algorithm>

#include "platform/render/mesh_filter.hpp"
#include "platform/scene/transform.hpp"

namespace hexisle {

float LevelModelFit::ScaleFor(float height) noexcept {
    // Models fill most of their hex at the first level and grow by a tenth per level or so.
    return std::clamp(1.f + 0.4f * height, 1.05f, 1.45f);
}

void LevelModelFit::Update() {
    const MeshFilter* filter = level.get();
    Transform* shown = model.get();
    if (!filter || !shown)
        return;
    const float height = 2.f * filter->mesh().Extents().y / cellSize;
    if (height == fittedHeight_)
        return;
    fittedHeight_ = height;
    shown->SetLocalScale(glm::vec3(cellSize * ScaleFor(height)));
}

}  // namespace hexisle
