// OpenGL entry points, linked directly rather than loaded by hand: OpenGL 3.3 core on the desktop
// (Mesa exports them), OpenGL ES 3.0 (WebGL2) in the browser.
#pragma once

namespace hexisle {

// Shader sources are written in the subset that GLSL 3.30 core and GLSL ES 3.00 share and carry
// no version line of their own: GlProgram puts the target's in front.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslVersionLine =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
inline constexpr const char* kGlslVersionLine = "#version 330 core\n";
#endif

}  // namespace hexisle

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#endif
