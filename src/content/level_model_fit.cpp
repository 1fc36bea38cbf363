// LevelModelFit: rescales only when the level look changes.
#include "content/level_model_fit.hpp"

#include <algorithm>

#include "platform/render/mesh_filter.hpp"
#include "platform/scene/transform.hpp"

namespace hexisle {

float LevelModelFit::ScaleFor(float height) noexcept {
    // Half a cell of growth over a cell of look height, from a floor that keeps models whole.
    return std::clamp(0.82f + 0.5f * height, 0.9f, 1.5f);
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
