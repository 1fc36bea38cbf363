// An offscreen framebuffer with 4x multisampling, resolved into the default framebuffer, so
// frames drawn without a window are smoothed as the window's are.
#pragma once

#include <glm/glm.hpp>

#include "draw/render/gl.hpp"

namespace hexisle {

// Needs a current OpenGL context for its whole life.
class MultisampleTarget {
  public:
    static constexpr int kSamples = 4;

    MultisampleTarget() = default;
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Draws from here on go into the target, which takes `size` (made again when it changes).
    void Bind(glm::ivec2 size);
    // Averages the samples into the default framebuffer's back buffer and binds that again.
    void Resolve();
    [[nodiscard]] int samples() const noexcept { return samples_; }

  private:
    void Release();

    glm::ivec2 size_{0};
    int samples_ = 0;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

}  // namespace hexisle
