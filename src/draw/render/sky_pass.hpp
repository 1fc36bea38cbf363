// The sky behind the scene: haze at the horizon to blue at the zenith, the far sea below.
#pragma once

#include <glm/glm.hpp>

#include "draw/render/gl.hpp"
#include "draw/render/gl_program.hpp"

namespace hexisle {

// Needs a current OpenGL context for its whole life.
class SkyPass {
  public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    // Fills the whole target without touching depth.
    void Draw(const glm::mat4& viewProjection);

  private:
    GlProgram program_;
    GLint inverseViewProjection_;
    GLuint vertexArray_ = 0;
};

}  // namespace hexisle
