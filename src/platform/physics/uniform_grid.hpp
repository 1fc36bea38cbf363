// The broadphase: a uniform grid of columns over the ground plane, holding proxy ids per cell.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/physics/key_map.hpp"
#include "platform/physics/shapes.hpp"

namespace hexisle {

// A proxy that stays put costs nothing here after its insertion; a query visits only the cells
// it covers, and skips the entries of proxies that stay put whose bounds miss it without looking
// at the proxies themselves. Cells come in square chunks found through one hash lookup, so
// neighbouring cells sit together in memory. Proxies spanning very many cells (a ground slab)
// live in one list that every query visits, so they neither flood the cells nor slow insertion.
class UniformGrid {
  public:
    static constexpr int kMaxCellsPerProxy = 256;

    struct CellRange {
        int minX = 0;
        int minZ = 0;
        int maxX = -1;
        int maxZ = -1;

        [[nodiscard]] bool IsEmpty() const noexcept { return maxX < minX || maxZ < minZ; }
        [[nodiscard]] long long CellCount() const noexcept {
            return IsEmpty() ? 0 : static_cast<long long>(maxX - minX + 1) * (maxZ - minZ + 1);
        }
        friend bool operator==(const CellRange&, const CellRange&) = default;
    };

    // Bits the owner gives each entry, so that a query can pass over entries of kinds it does not
    // want without looking up their proxies.
    using Kinds = std::uint8_t;
    static constexpr Kinds kAnyKind = 0xFF;

    // Throws std::invalid_argument unless the cell size is finite and positive.
    explicit UniformGrid(float cellSize);

    [[nodiscard]] float cellSize() const noexcept { return cellSize_; }
    // Empty for bounds that are not finite.
    [[nodiscard]] CellRange RangeOf(const Aabb& bounds) const noexcept;

    // A moving proxy's entries match every query: its bounds change without re-insertion.
    void Insert(std::uint32_t id, const CellRange& range, const Aabb& bounds, bool moving,
                Kinds kinds = kAnyKind);
    void Remove(std::uint32_t id, const CellRange& range);
    void Clear();

    // Calls visit(id) once for every proxy of a wanted kind in the range's cells or in the list
    // of large ones that moves or whose bounds meet `area` over the ground plane.
    template <class Visitor>
    void Query(const CellRange& range, const Aabb& area, Visitor&& visit, Kinds wanted = kAnyKind);

  private:
    static constexpr int kChunkShift = 3;
    static constexpr int kChunkSide = 1 << kChunkShift;

    struct Entry {
        std::uint32_t id;
        float minX, minZ, maxX, maxZ;
        Kinds kinds;

        [[nodiscard]] bool Meets(const Aabb& area) const noexcept {
            return minX <= area.max.x && area.min.x <= maxX && minZ <= area.max.z &&
                   area.min.z <= maxZ;
        }
    };
    using Cell = std::vector<Entry>;
    struct Chunk {
        std::array<Cell, kChunkSide * kChunkSide> cells;
    };

    [[nodiscard]] static std::uint64_t KeyOf(int x, int z) noexcept {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
               static_cast<std::uint32_t>(z);
    }
    [[nodiscard]] static bool IsLarge(const CellRange& range) noexcept {
        return range.CellCount() > kMaxCellsPerProxy;
    }
    [[nodiscard]] static std::size_t SlotInChunk(int x, int z) noexcept {
        return static_cast<std::size_t>(((x & (kChunkSide - 1)) << kChunkShift) |
                                        (z & (kChunkSide - 1)));
    }
    [[nodiscard]] Chunk* FindChunk(int chunkX, int chunkZ) const noexcept {
        const std::uint32_t index = chunkIndex_.Find(KeyOf(chunkX, chunkZ));
        return index == KeyMap::kMissing ? nullptr : chunks_[index].get();
    }
    [[nodiscard]] Cell& CellAt(int x, int z);
    template <class Visitor>
    void VisitCell(const Cell& cell, const Aabb& area, Kinds wanted, Visitor& visit);
    [[nodiscard]] bool FirstVisit(std::uint32_t id);

    float cellSize_;
    float inverseCellSize_;
    // Chunks are made on first use and kept: moving proxies come back to them.
    KeyMap chunkIndex_;
    std::vector<std::unique_ptr<Chunk>> chunks_;
    Cell large_;
    std::vector<std::uint32_t> visitStamps_;
    std::uint32_t queryStamp_ = 0;
};

template <class Visitor>
void UniformGrid::VisitCell(const Cell& cell, const Aabb& area, Kinds wanted, Visitor& visit) {
    for (const Entry& entry : cell)
        if ((entry.kinds & wanted) && entry.Meets(area) && FirstVisit(entry.id))
            visit(entry.id);
}

template <class Visitor>
void UniformGrid::Query(const CellRange& range, const Aabb& area, Visitor&& visit, Kinds wanted) {
    if (++queryStamp_ == 0) {
        std::fill(visitStamps_.begin(), visitStamps_.end(), 0u);
        queryStamp_ = 1;
    }
    if (!range.IsEmpty() && !IsLarge(range)) {
        const Chunk* chunk = nullptr;
        int chunkX = 0, chunkZ = 0;
        for (int x = range.minX; x <= range.maxX; ++x) {
            for (int z = range.minZ; z <= range.maxZ; ++z) {
                if (!chunk || (x >> kChunkShift) != chunkX || (z >> kChunkShift) != chunkZ) {
                    chunkX = x >> kChunkShift;
                    chunkZ = z >> kChunkShift;
                    chunk = FindChunk(chunkX, chunkZ);
                    if (!chunk) {
                        // Skip the rest of this chunk's column of cells in one go.
                        z = ((chunkZ + 1) << kChunkShift) - 1;
                        continue;
                    }
                }
                VisitCell(chunk->cells[SlotInChunk(x, z)], area, wanted, visit);
            }
        }
    } else if (!range.IsEmpty()) {
        // A query as large as the world: walking the cells would cost more than the proxies.
        for (const std::unique_ptr<Chunk>& each : chunks_)
            for (const Cell& cell : each->cells)
                VisitCell(cell, area, wanted, visit);
    }
    VisitCell(large_, area, wanted, visit);
}

inline bool UniformGrid::FirstVisit(std::uint32_t id) {
    if (id >= visitStamps_.size())
        visitStamps_.resize(id + 1, 0u);
    if (visitStamps_[id] == queryStamp_)
        return false;
    visitStamps_[id] = queryStamp_;
    return true;
}

}  // namespace hexisle
