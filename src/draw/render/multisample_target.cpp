// Renderbuffers for colour and depth, blitted down on resolve.
#include "draw/render/multisample_target.hpp"

#include <algorithm>

namespace hexisle {

// Keeps one framebuffer with multisampled colour and depth storage, built on demand: the first
// Bind, or one with a new size, frees the old objects and makes fresh ones, while other calls just
// bind it. Drawing goes between Bind and Resolve, which copies the colour to framebuffer 0 at the
// size the last Bind stored.
MultisampleTarget::~MultisampleTarget() {
    Release();
}

void MultisampleTarget::Release() {
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteFramebuffers(1, &framebuffer_);
    // Zeroed names make a second Release harmless, as OpenGL ignores name 0 on deletion, and a
    // zero framebuffer_ tells Bind to build again.
    framebuffer_ = color_ = depth_ = 0;
}

void MultisampleTarget::Bind(glm::ivec2 size) {
    if (size != size_ || framebuffer_ == 0) {
        Release();
        size_ = size;
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        // The driver's limit may be lower than kSamples: a limit of 2 gives min(4, 2) = 2. Colour
        // and depth both take this count, since a complete framebuffer needs them equal.
        samples_ = std::min(kSamples, static_cast<int>(most));
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, size.x,
                                         size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void MultisampleTarget::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // OpenGL resolves multisampled colour only between rectangles of equal size, so the default
    // framebuffer must be at least size_; depth is not copied.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace hexisle
