// Uploads a unit shape and streams its instances each frame.
#include "draw/render/gpu_shape.hpp"

#include <cstddef>

namespace hexisle {
namespace {

// Attribute slots shared with the scene shader.
constexpr GLuint kPositionSlot = 0;
// The slots repeat the locations written out in kInstancedInputsGlsl, so both must change
// together.
constexpr GLuint kNormalSlot = 1;
constexpr GLuint kModelSlot = 2;  // four columns: 2..5
constexpr GLuint kColorSlot = 6;
constexpr GLuint kVertexColorSlot = 7;

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // GL takes buffer offsets as pointers
}

}  // namespace

// Declarations for the start of a vertex shader, without a version line because CompileStage adds
// one. A mat4 takes four locations, 2 to 5, so the colour follows at 6. WorldNormal does not
// return unit length: a uniform scale of 2 makes the normal 4 times as long.
const char* const kInstancedInputsGlsl = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aVertexColor;
// The cofactor matrix keeps normals upright under non-uniform scale.
vec3 WorldNormal() {
    mat3 m = mat3(aModel);
    return mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal;
}
)";

// Copies the geometry into GL buffers and records the attribute layout in the vertex array, so
// that Draw has only to bind it. Needs a current GL context.
GpuShape::GpuShape(const ShapeGeometry& geometry)
    : indexCount_(static_cast<GLsizei>(geometry.indices.size())) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(vertexArray_);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(ShapeVertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPositionSlot);
    glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                          Offset(offsetof(ShapeVertex, position)));
    glEnableVertexAttribArray(kNormalSlot);
    glVertexAttribPointer(kNormalSlot, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                          Offset(offsetof(ShapeVertex, normal)));
    glEnableVertexAttribArray(kVertexColorSlot);
    glVertexAttribPointer(kVertexColorSlot, 4, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                          Offset(offsetof(ShapeVertex, color)));

    // The vertex array remembers this binding, so it has to be made while vertexArray_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);

    // glVertexAttribPointer ties an attribute to the array buffer bound at that moment, so this
    // must come before the per-instance attributes. The buffer gets its storage in Draw.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModelSlot + column);
        // A matrix attribute is set up column by column; column 2 starts 2 * 16 = 32 bytes into
        // the model matrix.
        glVertexAttribPointer(kModelSlot + column, 4, GL_FLOAT, GL_FALSE, sizeof(ShapeInstance),
                              Offset(offsetof(ShapeInstance, model) + column * sizeof(glm::vec4)));
        // Divisor 1 moves on once per instance; with the default of 0 each vertex would read
        // another matrix.
        glVertexAttribDivisor(kModelSlot + column, 1);
    }
    glEnableVertexAttribArray(kColorSlot);
    glVertexAttribPointer(kColorSlot, 4, GL_FLOAT, GL_FALSE, sizeof(ShapeInstance),
                          Offset(offsetof(ShapeInstance, color)));
    glVertexAttribDivisor(kColorSlot, 1);
    glBindVertexArray(0);
}

GpuShape::~GpuShape() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GpuShape::Draw(std::span<const ShapeInstance> instances) {
    if (instances.empty())
        return;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto bytes = static_cast<GLsizeiptr>(instances.size_bytes());
    // Reserves double what is asked: 100 instances that do not fit make room for 200, and later
    // frames up to that number reuse the storage. It does not shrink.
    if (instances.size() > instanceCapacity_) {
        instanceCapacity_ = instances.size() * 2;
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(ShapeInstance)), nullptr,
                     GL_STREAM_DRAW);
    }
    // Overwrites from the start; whatever lies beyond this call's instances is left over and not
    // drawn.
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
}

}  // namespace hexisle
