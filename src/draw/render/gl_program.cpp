// Compiles and links the renderer's shaders, reporting the driver's log on failure.
#include "draw/render/gl_program.hpp"

#include <stdexcept>
#include <string>

namespace hexisle {
namespace {

// Compiles a vertex and a fragment shader and links them into one program, which GlProgram holds
// until its destructor deletes it. CompileStage puts the target's version line in front of the
// source and, on failure, reads the driver's log before deleting the shader and throwing. The
// constructor has to release its GL names by hand before an exception leaves it, since no
// destructor runs for an object that was never completed. A current GL context is needed
// throughout.
GLuint CompileStage(std::string_view program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const char* const parts[] = {kGlslVersionLine, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error("Shader " + std::string(program) + " does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = CompileStage(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = CompileStage(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        glDeleteProgram(program_);
        throw std::runtime_error("Shader " + std::string(name) + " does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

}  // namespace hexisle
