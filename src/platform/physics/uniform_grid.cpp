// Cell bookkeeping of the broadphase grid.
#include "platform/physics/uniform_grid.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace hexisle {
namespace {

// Keeps cell numbers far from integer overflow for colliders placed absurdly far away.
constexpr float kCellLimit = 1e9f;

int CellOf(float coordinate, float inverseCellSize) {
    return static_cast<int>(
        std::floor(std::clamp(coordinate * inverseCellSize, -kCellLimit, kCellLimit)));
}

bool IsFinite(const Aabb& bounds) {
    return std::isfinite(bounds.min.x) && std::isfinite(bounds.min.z) &&
           std::isfinite(bounds.max.x) && std::isfinite(bounds.max.z) &&
           std::isfinite(bounds.min.y) && std::isfinite(bounds.max.y);
}

}  // namespace

UniformGrid::UniformGrid(float cellSize) : cellSize_(cellSize), inverseCellSize_(1.f / cellSize) {
    if (!std::isfinite(cellSize) || cellSize <= 0.f)
        throw std::invalid_argument("Physics grid cell size must be finite and positive: " +
                                    std::to_string(cellSize));
}

UniformGrid::CellRange UniformGrid::RangeOf(const Aabb& bounds) const noexcept {
    if (!IsFinite(bounds))
        return {};
    return {CellOf(bounds.min.x, inverseCellSize_), CellOf(bounds.min.z, inverseCellSize_),
            CellOf(bounds.max.x, inverseCellSize_), CellOf(bounds.max.z, inverseCellSize_)};
}

void UniformGrid::Insert(std::uint32_t id, const CellRange& range) {
    if (range.IsEmpty())
        return;
    if (IsLarge(range)) {
        large_.push_back(id);
        return;
    }
    for (int x = range.minX; x <= range.maxX; ++x)
        for (int z = range.minZ; z <= range.maxZ; ++z)
            cells_[KeyOf(x, z)].push_back(id);
}

void UniformGrid::Remove(std::uint32_t id, const CellRange& range) {
    if (range.IsEmpty())
        return;
    if (IsLarge(range)) {
        std::erase(large_, id);
        return;
    }
    for (int x = range.minX; x <= range.maxX; ++x) {
        for (int z = range.minZ; z <= range.maxZ; ++z) {
            const auto it = cells_.find(KeyOf(x, z));
            if (it == cells_.end())
                continue;
            // Order within a cell decides report order, so erase rather than swap. Empty cells
            // stay: moving proxies come back to them, and re-creating them would allocate.
            std::vector<std::uint32_t>& ids = it->second;
            if (const auto found = std::find(ids.begin(), ids.end(), id); found != ids.end())
                ids.erase(found);
        }
    }
}

void UniformGrid::Clear() {
    cells_.clear();
    large_.clear();
}

}  // namespace hexisle
