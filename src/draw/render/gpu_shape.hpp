// One unit shape on the GPU: its vertices and indices, and a growing buffer of instances.
#pragma once

#include <span>

#include "draw/render/draw_list.hpp"
#include "draw/render/gl.hpp"
#include "draw/render/shape_geometry.hpp"

namespace hexisle {

class GpuShape {
  public:
    explicit GpuShape(const ShapeGeometry& geometry);
    ~GpuShape();
    GpuShape(const GpuShape&) = delete;
    GpuShape& operator=(const GpuShape&) = delete;

    // One instanced draw of every instance given.
    void Draw(std::span<const ShapeInstance> instances);
    [[nodiscard]] std::size_t triangleCount() const noexcept {
        return static_cast<std::size_t>(indexCount_) / 3;
    }

  private:
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint instanceBuffer_ = 0;
    GLsizei indexCount_ = 0;
    std::size_t instanceCapacity_ = 0;
};

// GLSL for the vertex shaders that draw GpuShapes: the inputs in the slots they fill, and
// `WorldNormal()`, the vertex's normal in the world (not normalised).
extern const char* const kInstancedInputsGlsl;

}  // namespace hexisle
