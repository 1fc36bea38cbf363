// Texture storage and its framebuffer.
#include "draw/render/texture_target.hpp"

namespace hexisle {

// Makes a square texture that can be drawn into and then sampled. The constructor allocates
// storage without contents, attaches it to its own framebuffer and puts the earlier draw
// framebuffer back. Begin and End bracket a pass and share one remembered framebuffer, so pairs on
// the same object must not nest. BindTexture hands the result to a later shader.
TextureTarget::TextureTarget(int size, const TextureFormat& format) : size_(size) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, format.internalFormat, size_, size_, 0, format.format,
                 format.type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const bool depth = format.attachment == GL_DEPTH_ATTACHMENT;
    if (depth) {
        // Sampling now gives the result of "reference <= stored depth" instead of the depth
        // itself, as shadow samplers need.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
    glBindTexture(GL_TEXTURE_2D, 0);

    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, format.attachment, GL_TEXTURE_2D, texture_, 0);
    if (depth) {
        // There is no colour attachment, and a framebuffer that still names one for drawing or
        // reading may count as incomplete.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

TextureTarget::~TextureTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void TextureTarget::Begin() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
}

// Only the framebuffer comes back; the viewport stays at size_ by size_ until the caller sets its
// own.
void TextureTarget::End() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
}

void TextureTarget::BindTexture(GLenum unit) const {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Later binds that choose no unit land on unit 0.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace hexisle
