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

  private:
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint instanceBuffer_ = 0;
    GLsizei indexCount_ = 0;
    std::size_t instanceCapacity_ = 0;
};

}  // namespace hexisle
