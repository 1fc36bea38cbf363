// HexMap: the registry's hexes laid out on their grid, with the paths between them that a worker
// can walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/ref.hpp"

namespace hexisle {

class Hex;

struct AxialCell {
    int q = 0;
    int r = 0;
    friend bool operator==(AxialCell, AxialCell) = default;
};

// Axial cell of a point on the ground plane of a pointy-top grid of `cellSize` (centre to corner).
[[nodiscard]] AxialCell CellAt(glm::vec3 position, float cellSize) noexcept;

// Cells are numbered as the registry numbers its hexes, so a cell number is the hex id.
class HexMap {
  public:
    static constexpr int kNone = -1;
    using Walkable = std::function<bool(const Hex&)>;

    HexMap() = default;
    HexMap(const std::vector<Ref<Hex>>& hexes, float cellSize);

    [[nodiscard]] int size() const noexcept { return static_cast<int>(hexes_.size()); }
    [[nodiscard]] float cellSize() const noexcept { return cellSize_; }
    [[nodiscard]] Hex* hex(int cell) const;
    [[nodiscard]] glm::vec3 centre(int cell) const {
        return centres_[static_cast<std::size_t>(cell)];
    }
    // The cell under a point; kNone off the island.
    [[nodiscard]] int CellOf(glm::vec3 position) const;
    // Existing neighbours only.
    [[nodiscard]] const std::vector<int>& Neighbours(int cell) const {
        return neighbours_[static_cast<std::size_t>(cell)];
    }

    // Breadth-first from `start` over walkable cells; each entry is the step count, -1 when out
    // of reach. The start counts as walkable.
    [[nodiscard]] std::vector<int> Distances(int start, const Walkable& walkable) const;
    // Cells from start to goal, both included, through walkable cells; the goal itself need not
    // be walkable. Empty when there is no way.
    [[nodiscard]] std::vector<int> Path(int start, int goal, const Walkable& walkable) const;

  private:
    float cellSize_ = 1.f;
    std::vector<Ref<Hex>> hexes_;
    std::vector<glm::vec3> centres_;
    std::vector<std::vector<int>> neighbours_;
    std::unordered_map<std::int64_t, int> byCell_;
};

}  // namespace hexisle
