// A linked GLSL program that owns its GL name and looks its uniforms up once.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "draw/render/gl.hpp"

namespace hexisle {

class GlProgram {
  public:
    // Throws std::runtime_error with the compiler's log and `name` when a stage fails.
    GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    [[nodiscard]] GLint Uniform(const char* name) const {
        return glGetUniformLocation(program_, name);
    }
    // Of this program while in use; a name the program does not have is ignored.
    void SetVec3(const char* name, glm::vec3 value) const {
        glUniform3f(Uniform(name), value.x, value.y, value.z);
    }

  private:
    GLuint program_ = 0;
};

}  // namespace hexisle
