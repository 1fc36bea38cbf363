// The open sea: a plane at the water's level under the camera, with moving normal waves, a
// lighter shallow band and foam along the shore, in the sun's shadow where tiles cover it.
#pragma once

#include <glm/glm.hpp>

#include "draw/render/gl.hpp"
#include "draw/render/gl_program.hpp"
#include "draw/render/shore_mask.hpp"

namespace hexisle {

struct SeaFrame {
    glm::mat4 viewProjection{1.f};
    glm::mat4 sunViewProjection{1.f};
    glm::vec3 eye{0.f};
    float level = 0.f;
    float seconds = 0.f;  // drives the waves
    float shadowTexel = 0.f;
};

// Needs a current OpenGL context for its whole life. Reads the shadow map on texture unit 1
// and the shore mask on unit 2.
class SeaPass {
  public:
    // Far enough that its rim lies deep in the haze at every camera distance.
    static constexpr float kReach = 600.f;

    SeaPass();
    ~SeaPass();
    SeaPass(const SeaPass&) = delete;
    SeaPass& operator=(const SeaPass&) = delete;

    void Draw(const SeaFrame& frame, const ShoreRect& shore);

  private:
    GlProgram program_;
    GLint viewProjection_;
    GLint sunViewProjection_;
    GLint shadowTexel_;
    GLint eye_;
    GLint level_;
    GLint seconds_;
    GLint shoreRect_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
};

}  // namespace hexisle
