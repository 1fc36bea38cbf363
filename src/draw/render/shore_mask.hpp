// How near land each point of the sea is: a small top-down texture, 1 on solid tiles and
// falling to 0 about a tile's width out, drawn each frame from the tiles that meet the water.
#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "draw/render/draw_list.hpp"
#include "draw/render/gl.hpp"
#include "draw/render/gl_program.hpp"
#include "draw/render/gpu_shape.hpp"
#include "draw/render/texture_target.hpp"

namespace hexisle {

// The texture's square in the world: texture coordinates are (xz - corner) * inverseSide.
struct ShoreRect {
    glm::vec2 corner{0.f};
    float inverseSide = 0.f;
    bool empty = true;
};

// Needs a current OpenGL context for its whole life.
class ShoreMask {
  public:
    static constexpr int kSize = 512;

    ShoreMask();

    // The hex-prism instances among `batches` that stand in the water at `level`.
    void Draw(const std::map<BatchKey, std::vector<ShapeInstance>>& batches, float level);
    void BindTexture(GLenum unit) const { target_.BindTexture(unit); }
    [[nodiscard]] const ShoreRect& rect() const noexcept { return rect_; }
    [[nodiscard]] std::size_t tileCount() const noexcept { return tiles_.size(); }

  private:
    GlProgram program_;
    GLint rectUniform_;
    GpuShape ring_;
    TextureTarget target_;
    std::vector<ShapeInstance> tiles_;
    ShoreRect rect_;
};

}  // namespace hexisle
