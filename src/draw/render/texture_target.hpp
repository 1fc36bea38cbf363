// A square texture with a framebuffer that draws into it, for the passes that render to
// textures (the shadow map, the shore mask); owns both GL names.
#pragma once

#include "draw/render/gl.hpp"

namespace hexisle {

struct TextureFormat {
    GLint internalFormat;
    GLenum format;
    GLenum type;
    GLenum attachment;  // GL_COLOR_ATTACHMENT0 or GL_DEPTH_ATTACHMENT
};

// Needs a current OpenGL context for its whole life.
class TextureTarget {
  public:
    // Linear filtering, clamped at the edges; a depth texture compares (for shadow samplers).
    TextureTarget(int size, const TextureFormat& format);
    ~TextureTarget();
    TextureTarget(const TextureTarget&) = delete;
    TextureTarget& operator=(const TextureTarget&) = delete;

    // Draws go into the texture, over its whole size, until End().
    void Begin();
    // Back to the framebuffer bound at Begin().
    void End();
    void BindTexture(GLenum unit) const;
    [[nodiscard]] int size() const noexcept { return size_; }

  private:
    int size_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    GLint previousFramebuffer_ = 0;
};

}  // namespace hexisle
