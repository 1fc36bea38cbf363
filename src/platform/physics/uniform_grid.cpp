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
            CellAt(x, z).push_back(id);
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
            const std::uint32_t cell = cellIndex_.Find(KeyOf(x, z));
            if (cell == KeyMap::kMissing)
                continue;
            // Order within a cell decides report order, so erase rather than swap.
            std::vector<std::uint32_t>& ids = cells_[cell];
            if (const auto found = std::find(ids.begin(), ids.end(), id); found != ids.end())
                ids.erase(found);
        }
    }
}

std::vector<std::uint32_t>& UniformGrid::CellAt(int x, int z) {
    const std::uint64_t key = KeyOf(x, z);
    std::uint32_t cell = cellIndex_.Find(key);
    if (cell == KeyMap::kMissing) {
        cell = static_cast<std::uint32_t>(cells_.size());
        cells_.emplace_back();
        cellIndex_.Insert(key, cell);
    }
    return cells_[cell];
}

void UniformGrid::Clear() {
    cellIndex_.Clear();
    cells_.clear();
    large_.clear();
}

}  // namespace hexisle
