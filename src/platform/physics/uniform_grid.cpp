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
constexpr float kEverywhere = std::numeric_limits<float>::infinity();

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

void UniformGrid::Insert(std::uint32_t id, const CellRange& range, const Aabb& bounds, bool moving,
                         Kinds kinds) {
    if (range.IsEmpty())
        return;
    const Entry entry =
        moving ? Entry{id, -kEverywhere, -kEverywhere, kEverywhere, kEverywhere, kinds}
               : Entry{id, bounds.min.x, bounds.min.z, bounds.max.x, bounds.max.z, kinds};
    if (IsLarge(range)) {
        large_.push_back(entry);
        return;
    }
    for (int x = range.minX; x <= range.maxX; ++x)
        for (int z = range.minZ; z <= range.maxZ; ++z)
            CellAt(x, z).push_back(entry);
}

void UniformGrid::Remove(std::uint32_t id, const CellRange& range) {
    if (range.IsEmpty())
        return;
    // Order within a cell decides report order, so erase rather than swap.
    auto eraseFrom = [id](Cell& cell) {
        const auto found = std::find_if(cell.begin(), cell.end(),
                                        [id](const Entry& entry) { return entry.id == id; });
        if (found != cell.end())
            cell.erase(found);
    };
    if (IsLarge(range)) {
        eraseFrom(large_);
        return;
    }
    // A proxy's cells share a chunk or two: look each chunk up once, not once per cell.
    Chunk* chunk = nullptr;
    int chunkX = 0, chunkZ = 0;
    bool looked = false;
    for (int x = range.minX; x <= range.maxX; ++x) {
        for (int z = range.minZ; z <= range.maxZ; ++z) {
            if (!looked || (x >> kChunkShift) != chunkX || (z >> kChunkShift) != chunkZ) {
                chunkX = x >> kChunkShift;
                chunkZ = z >> kChunkShift;
                chunk = FindChunk(chunkX, chunkZ);
                looked = true;
            }
            if (chunk)
                eraseFrom(chunk->cells[SlotInChunk(x, z)]);
        }
    }
}

UniformGrid::Cell& UniformGrid::CellAt(int x, int z) {
    const std::uint64_t key = KeyOf(x >> kChunkShift, z >> kChunkShift);
    std::uint32_t index = chunkIndex_.Find(key);
    if (index == KeyMap::kMissing) {
        index = static_cast<std::uint32_t>(chunks_.size());
        chunks_.push_back(std::make_unique<Chunk>());
        chunkIndex_.Insert(key, index);
    }
    return chunks_[index]->cells[SlotInChunk(x, z)];
}

void UniformGrid::Clear() {
    chunkIndex_.Clear();
    chunks_.clear();
    large_.clear();
}

}  // namespace hexisle
