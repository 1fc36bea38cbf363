// The 3D pass: the world's renderers through the main camera, one instanced draw per batch, lit
// by a sun and the sky.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include <glm/glm.hpp>

#include "draw/render/draw_list.hpp"
#include "draw/render/gl_program.hpp"
#include "draw/render/gpu_shape.hpp"
#include "draw/render/scene_collector.hpp"

namespace hexisle {

class World;

// Needs a current OpenGL 3.3 core context for its whole life.
class SceneRenderer {
  public:
    // The sea around the island, in linear colour.
    static constexpr Color kSeaColor{0.05f, 0.25f, 0.42f, 1.f};

    SceneRenderer();

    // Clears the bound framebuffer (`pixels` in size) and draws; without a main camera only
    // the sea shows.
    void Render(World& world, glm::ivec2 pixels);

    [[nodiscard]] const DrawList& drawList() const noexcept { return list_; }
    [[nodiscard]] int lastDrawCalls() const noexcept { return drawCalls_; }

  private:
    GpuShape& ShapeFor(const BatchKey& key);

    GlProgram program_;
    GLint viewProjection_;
    GLint cameraPosition_;
    GLint lit_;
    GLint emission_;
    std::map<std::pair<MeshShape, int>, std::unique_ptr<GpuShape>> shapes_;
    // Keyed by the model itself, so that its address is never reused while baked.
    std::map<std::shared_ptr<const Model>, std::unique_ptr<GpuShape>> models_;
    DrawList list_;
    SceneCollector collector_;
    int drawCalls_ = 0;
};

}  // namespace hexisle
