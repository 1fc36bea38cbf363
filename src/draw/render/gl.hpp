// OpenGL 3.3 core entry points, linked directly (Mesa exports them) rather than loaded by hand.
#pragma once

namespace hexisle {

// Shader sources are written in the subset that GLSL 3.30 core and GLSL ES 3.00 share and carry
// no version line of their own: GlProgram puts the target's in front.
inline constexpr const char* kGlslVersionLine = "#version 330 core\n";

}  // namespace hexisle

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
