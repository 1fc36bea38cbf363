// The 3D pass: the sky, the sun's shadow map, the world's renderers through the main camera
// (one instanced draw per batch) lit by the sun and the sky, and the sea around them.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <utility>

#include <glm/glm.hpp>

#include "draw/render/draw_list.hpp"
#include "draw/render/gl_program.hpp"
#include "draw/render/gpu_shape.hpp"
#include "draw/render/scene_collector.hpp"
#include "draw/render/sea_pass.hpp"
#include "draw/render/shadow_map.hpp"
#include "draw/render/shore_mask.hpp"
#include "draw/render/sky_pass.hpp"
#include "draw/render/veil_program.hpp"

namespace hexisle {

class World;

// Needs a current OpenGL 3.3 core context for its whole life.
class SceneRenderer {
  public:
    SceneRenderer();

    // Clears the bound framebuffer (`pixels` in size) and draws; without a main camera only
    // the sky shows, without a sea surface in the world no water.
    void Render(World& world, glm::ivec2 pixels);

    [[nodiscard]] const DrawList& drawList() const noexcept { return list_; }
    [[nodiscard]] int lastDrawCalls() const noexcept { return drawCalls_; }
    // Triangles sent in the last frame, the shadow pass's included.
    [[nodiscard]] std::size_t lastTriangles() const noexcept { return triangles_; }
    // Tiles in the water in the last frame, which the shore's foam follows.
    [[nodiscard]] std::size_t lastShoreTiles() const noexcept { return shore_.tileCount(); }

  private:
    GpuShape& ShapeFor(const BatchKey& key);
    void DrawShadowCasters(const glm::mat4& sunViewProjection);
    // Opaque or transparent batches of the scene's own shader.
    void DrawBatches(bool transparent);
    void DrawVeils(const glm::mat4& viewProjection, glm::vec3 eye, float seconds);
    // One instanced draw, counted.
    void Draw(const BatchKey& key, std::span<const ShapeInstance> instances);

    GlProgram program_;
    GLint viewProjection_;
    GLint cameraPosition_;
    GLint lit_;
    GLint emission_;
    GLint sunViewProjection_;
    GLint shadowTexel_;
    GLint normalOffset_;
    GLint receivesShadow_;
    std::map<std::pair<MeshShape, int>, std::unique_ptr<GpuShape>> shapes_;
    // Keyed by the model itself, so that its address is never reused while baked.
    std::map<std::shared_ptr<const Model>, std::unique_ptr<GpuShape>> models_;
    DrawList list_;
    SceneCollector collector_;
    ShadowMap shadow_;
    SkyPass sky_;
    VeilProgram veil_;
    ShoreMask shore_;
    SeaPass sea_;
    int drawCalls_ = 0;
    std::size_t triangles_ = 0;
};

}  // namespace hexisle
