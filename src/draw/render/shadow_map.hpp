// The sun's one shadow map: a depth texture drawn from the sun with a depth-only program, read
// by the lit shaders through hardware-filtered comparisons.
#pragma once

#include <glm/glm.hpp>

#include "draw/render/gl.hpp"
#include "draw/render/gl_program.hpp"
#include "draw/render/texture_target.hpp"

namespace hexisle {

// Needs a current OpenGL context for its whole life.
class ShadowMap {
  public:
    static constexpr int kDefaultSize = 2048;

    explicit ShadowMap(int size = kDefaultSize);

    // Binds the map as the target with the depth-only program, cleared; instanced batches drawn
    // until End() write their depth as the sun sees it.
    void Begin(const glm::mat4& sunViewProjection);
    // Back to the framebuffer that was bound at Begin().
    void End();
    void BindTexture(GLenum unit) const { target_.BindTexture(unit); }
    [[nodiscard]] int size() const noexcept { return target_.size(); }

  private:
    TextureTarget target_;
    GlProgram program_;
    GLint viewProjection_;
};

// GLSL for the lit shaders: `SunVisibility(world)`, 0 in full shadow to 1 in sunlight, from
// five filtered taps, and `SunVisibilityOneTap(world)` from one. Needs the uniforms it
// declares set.
extern const char* const kShadowLookupGlsl;

}  // namespace hexisle
