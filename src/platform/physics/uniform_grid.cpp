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
// Bounds of moving entries, so that Entry::Meets accepts them for any finite area wherever they
// have gone since insertion.
constexpr float kEverywhere = std::numeric_limits<float>::infinity();

// Rounds down without a call into the maths library: moving colliders are binned every step.
int CellOf(float coordinate, float inverseCellSize) {
    // Clamped before the cast, because converting a float outside int's range is undefined.
    const float scaled = std::clamp(coordinate * inverseCellSize, -kCellLimit, kCellLimit);
    const int truncated = static_cast<int>(scaled);
    // The cast truncates towards zero, so negative fractions need one less: -2.5 becomes -2, then
    // -3, while -2.0 stays -2.
    return truncated - (scaled < static_cast<float>(truncated) ? 1 : 0);
}

// Height counts too, although cells span only x and z: bounds infinite in y yield an empty range
// and are never inserted.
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
                         Kinds kinds, int layer) {
    if (range.IsEmpty())
        return;
    const std::uint8_t layerBit = LayerBitOf(layer);
    // Starts out as spread; the two branches that store a single entry clear the flag, which
    // spares queries the repeat-visit check.
    Entry entry{.id = id,
                .minX = bounds.min.x,
                .minZ = bounds.min.z,
                .maxX = bounds.max.x,
                .maxZ = bounds.max.z,
                .kinds = kinds,
                .layerBit = layerBit,
                .spread = true};
    if (moving) {
        entry.minX = entry.minZ = -kEverywhere;
        entry.maxX = entry.maxZ = kEverywhere;
    }
    // A 16 by 16 range (256 cells) still goes into cells; 17 by 16 (272) goes to the list.
    if (IsLarge(range)) {
        entry.spread = false;
        large_.push_back(entry);
        return;
    }
    if (KeptInLowCorner(range, moving)) {
        entry.spread = false;
        // Reaches only grow: a query looking one cell too far costs less than tracking them.
        reachX_[layerBit] =
            std::max(reachX_[layerBit], static_cast<std::uint8_t>(range.maxX - range.minX));
        // Cells 4 to 6 give a reach of 2, so a query starting at cell 6 steps back to 4 and finds
        // the entry. The narrowing is lossless, as KeptInLowCorner admits at most 2.
        reachZ_[layerBit] =
            std::max(reachZ_[layerBit], static_cast<std::uint8_t>(range.maxZ - range.minZ));
        CellAt(range.minX, range.minZ, layerBit).push_back(entry);
        return;
    }
    for (int x = range.minX; x <= range.maxX; ++x)
        for (int z = range.minZ; z <= range.maxZ; ++z)
            CellAt(x, z, layerBit).push_back(entry);
}

// Fills the gap with the last entry instead of shifting the rest. An id that is not there is
// ignored.
void UniformGrid::RemoveFrom(Cell& cell, std::uint32_t id) noexcept {
    const auto found =
        std::find_if(cell.begin(), cell.end(), [id](const Entry& entry) { return entry.id == id; });
    if (found == cell.end())
        return;
    *found = cell.back();
    cell.pop_back();
}

void UniformGrid::Remove(std::uint32_t id, const CellRange& range, bool moving, int layer) {
    if (range.IsEmpty())
        return;
    // These tests must mirror Insert's, in the same order, or the entry is sought in the wrong
    // place and stays behind.
    if (IsLarge(range)) {
        RemoveFrom(large_, id);
        return;
    }
    const std::uint8_t layerBit = LayerBitOf(layer);
    if (KeptInLowCorner(range, moving)) {
        if (Chunk* chunk =
                FindChunk(range.minX >> kChunkShift, range.minZ >> kChunkShift, layerBit))
            RemoveFrom(chunk->cells[SlotInChunk(range.minX, range.minZ)], id);
        return;
    }
    // A proxy's cells share a chunk or two: look each chunk up once, not once per cell.
    Chunk* chunk = nullptr;
    int chunkX = 0, chunkZ = 0;
    // Without this flag, a range starting in chunk (0, 0) would match the initial numbers and skip
    // its lookup.
    bool looked = false;
    for (int x = range.minX; x <= range.maxX; ++x) {
        for (int z = range.minZ; z <= range.maxZ; ++z) {
            if (!looked || (x >> kChunkShift) != chunkX || (z >> kChunkShift) != chunkZ) {
                chunkX = x >> kChunkShift;
                chunkZ = z >> kChunkShift;
                chunk = FindChunk(chunkX, chunkZ, layerBit);
                looked = true;
            }
            if (chunk)
                RemoveFrom(chunk->cells[SlotInChunk(x, z)], id);
        }
    }
}

// Makes the chunk on first use and marks its layer as occupied, which is how Query knows to visit
// it. Shifting and masking also work below zero: cell -1 is slot 7 of chunk -1.
UniformGrid::Cell& UniformGrid::CellAt(int x, int z, std::uint8_t layerBit) {
    const std::uint64_t key = KeyOf(x >> kChunkShift, z >> kChunkShift, layerBit);
    std::uint32_t index = chunkIndex_.Find(key);
    if (index == KeyMap::kMissing) {
        // Read before the push, so it names the new chunk's position.
        index = static_cast<std::uint32_t>(chunks_.size());
        chunks_.push_back(std::make_unique<Chunk>());
        chunkIndex_.Insert(key, index);
        occupiedLayers_ |= LayerBits{1} << layerBit;
    }
    return chunks_[index]->cells[SlotInChunk(x, z)];
}

// The index and the chunks must go together, since the index holds positions in `chunks_`. Visit
// stamps may stay: each query advances the stamp first.
void UniformGrid::Clear() {
    chunkIndex_.Clear();
    chunks_.clear();
    large_.clear();
    reachX_ = {};
    reachZ_ = {};
    occupiedLayers_ = 0;
}

}  // namespace hexisle
