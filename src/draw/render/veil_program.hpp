// The shader of veils, the soft clouds over what is not open yet: lit per vertex, since they
// cover much of the picture and a software rasteriser pays for every pixel's work.
#pragma once

#include <glm/glm.hpp>

#include "draw/render/gl.hpp"
#include "draw/render/gl_program.hpp"

namespace hexisle {

// Needs a current OpenGL context for its whole life.
class VeilProgram {
  public:
    VeilProgram();

    void Use(const glm::mat4& viewProjection, glm::vec3 eye, float seconds) const;

  private:
    GlProgram program_;
    GLint viewProjection_;
    GLint eye_;
    GLint seconds_;
};

}  // namespace hexisle
