// MeshFilter: holds the mesh its object shows; swapping it changes the look (a building's upgrade).
#pragma once

#include <utility>

#include "platform/render/mesh.hpp"
#include "platform/scene/component.hpp"

namespace hexisle {

class MeshFilter : public Component {
  public:
    MeshFilter() = default;
    // Taken by reference: a by-value mesh would move its asset name twice per filter.
    explicit MeshFilter(const Mesh& mesh) : mesh_(mesh) {}
    explicit MeshFilter(Mesh&& mesh) : mesh_(std::move(mesh)) {}

    [[nodiscard]] const Mesh& mesh() const noexcept { return mesh_; }
    void SetMesh(Mesh mesh) { mesh_ = std::move(mesh); }

  private:
    Mesh mesh_;
};

}  // namespace hexisle
