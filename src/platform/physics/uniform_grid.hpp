// The broadphase: a uniform grid of columns over the ground plane, holding proxy ids per cell.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/key_map.hpp"
#include "platform/physics/shapes.hpp"

namespace hexisle {

// A proxy that stays put costs nothing here after its insertion; a query visits only the cells
// near it, and skips the entries whose kind or bounds it does not want without looking at the
// proxies themselves. Each layer has cells of its own, so a query never even reads the entries
// of the layers it ignores. A small proxy that stays put lives in the one cell of its bounds' low
// corner, and a query reaches back, in each layer's cells, by that layer's widest such proxy: the
// cells stay short, and inserting or removing one touches one cell. Moving proxies and wider ones
// are listed in every cell they cover. Cells come in square chunks found through one hash lookup,
// so neighbouring cells sit together in memory. Proxies spanning very many cells (a ground slab)
// live in one list that every query visits, so they neither flood the cells nor slow insertion.
// Order within a cell is not kept across removals; it depends only on the sequence of insertions
// and removals, so queries are repeatable.
class UniformGrid {
  public:
    static constexpr int kMaxCellsPerProxy = 256;
    // A proxy that stays put and covers at most this many cells more along each axis than its
    // low corner's is kept in that one cell.
    static constexpr int kMaxLowCornerReach = 2;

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

    // What a query passes over on the entry alone: kinds it does not want, and layers whose bit
    // is set in `ignoredLayers` (entries on a layer outside 0..31 have no bit and always pass).
    struct Filter {
        Kinds kinds = kAnyKind;
        std::uint32_t ignoredLayers = 0;
    };

    // Throws std::invalid_argument unless the cell size is finite and positive.
    explicit UniformGrid(float cellSize);

    [[nodiscard]] float cellSize() const noexcept { return cellSize_; }
    // Empty for bounds that are not finite.
    [[nodiscard]] CellRange RangeOf(const Aabb& bounds) const noexcept;

    // A moving proxy's entries match every query: its bounds change without re-insertion.
    // Remove takes the range, `moving` and the layer the proxy was inserted with.
    void Insert(std::uint32_t id, const CellRange& range, const Aabb& bounds, bool moving,
                Kinds kinds = kAnyKind, int layer = 0);
    void Remove(std::uint32_t id, const CellRange& range, bool moving, int layer = 0);
    void Clear();

    // Calls visit(id) once for every proxy that passes the filter, in the cells near `range`
    // (RangeOf(area)) or in the list of large ones, that moves or whose bounds meet `area` over
    // the ground plane.
    template <class Visitor>
    void Query(CellRange range, const Aabb& area, Visitor&& visit, Filter filter);
    // Without a filter. An overload, not a default argument: clang cannot take a nested class's
    // member initializers before the enclosing class is complete.
    template <class Visitor>
    void Query(CellRange range, const Aabb& area, Visitor&& visit) {
        Query(range, area, std::forward<Visitor>(visit), Filter{});
    }

  private:
    friend class PhysicsValidator;

    static constexpr int kChunkShift = 3;
    static constexpr int kChunkSide = 1 << kChunkShift;
    static constexpr std::uint8_t kNoLayerBit = 32;
    using LayerBits = std::uint64_t;  // one bit per layer, and kNoLayerBit

    struct Entry {
        std::uint32_t id;
        float minX;
        float minZ;
        float maxX;
        float maxZ;
        Kinds kinds;
        std::uint8_t layerBit;  // kNoLayerBit for layers outside 0..31
        bool spread;            // listed in several cells, so a query may meet it more than once

        [[nodiscard]] bool Meets(const Aabb& area) const noexcept {
            return minX <= area.max.x && area.min.x <= maxX && minZ <= area.max.z &&
                   area.min.z <= maxZ;
        }
        [[nodiscard]] bool Passes(Filter filter) const noexcept {
            return (kinds & filter.kinds) &&
                   (layerBit == kNoLayerBit || !((filter.ignoredLayers >> layerBit) & 1u));
        }
    };
    using Cell = std::vector<Entry>;
    struct Chunk {
        std::array<Cell, std::size_t{kChunkSide} * kChunkSide> cells;
    };

    // Chunk numbers stay within 28 bits (cells are clamped to a billion), and layer bits in 8.
    [[nodiscard]] static std::uint64_t KeyOf(int chunkX, int chunkZ,
                                             std::uint8_t layerBit) noexcept {
        constexpr std::uint64_t kChunkBits = 0x0FFFFFFFu;
        return ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(chunkX)) & kChunkBits)
                << 36) |
               ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(chunkZ)) & kChunkBits)
                << 8) |
               layerBit;
    }
    [[nodiscard]] static bool IsLarge(const CellRange& range) noexcept {
        return range.CellCount() > kMaxCellsPerProxy;
    }
    [[nodiscard]] static bool KeptInLowCorner(const CellRange& range, bool moving) noexcept {
        return !moving && range.maxX - range.minX <= kMaxLowCornerReach &&
               range.maxZ - range.minZ <= kMaxLowCornerReach;
    }
    [[nodiscard]] static std::size_t SlotInChunk(int x, int z) noexcept {
        return static_cast<std::size_t>(((x & (kChunkSide - 1)) << kChunkShift) |
                                        (z & (kChunkSide - 1)));
    }
    [[nodiscard]] Chunk* FindChunk(int chunkX, int chunkZ, std::uint8_t layerBit) const noexcept {
        const std::uint32_t index = chunkIndex_.Find(KeyOf(chunkX, chunkZ, layerBit));
        return index == KeyMap::kMissing ? nullptr : chunks_[index].get();
    }
    [[nodiscard]] Cell& CellAt(int x, int z, std::uint8_t layerBit);
    static void RemoveFrom(Cell& cell, std::uint32_t id) noexcept;
    [[nodiscard]] static std::uint8_t LayerBitOf(int layer) noexcept {
        return layer >= 0 && layer < kNoLayerBit ? static_cast<std::uint8_t>(layer) : kNoLayerBit;
    }
    template <class Visitor>
    void VisitCell(const Cell& cell, const Aabb& area, Filter filter, Visitor& visit);
    template <class Visitor>
    void VisitLayerCells(CellRange range, std::uint8_t layerBit, const Aabb& area, Filter filter,
                         Visitor& visit);
    [[nodiscard]] bool FirstVisit(std::uint32_t id);

    float cellSize_;
    float inverseCellSize_;
    // Per layer bit: the widest reach, in cells, of its proxies kept in their low corner's cell.
    std::array<std::uint8_t, kNoLayerBit + 1> reachX_{};
    std::array<std::uint8_t, kNoLayerBit + 1> reachZ_{};
    LayerBits occupiedLayers_ = 0;  // layer bits that have had cells of their own
    // Chunks are made on first use and kept: moving proxies come back to them.
    KeyMap chunkIndex_;
    std::vector<std::unique_ptr<Chunk>> chunks_;
    Cell large_;
    std::vector<std::uint32_t> visitStamps_;
    std::uint32_t queryStamp_ = 0;
};

template <class Visitor>
void UniformGrid::VisitCell(const Cell& cell, const Aabb& area, Filter filter, Visitor& visit) {
    for (const Entry& entry : cell)
        if (entry.Passes(filter) && entry.Meets(area) && (!entry.spread || FirstVisit(entry.id)))
            visit(entry.id);
}

template <class Visitor>
void UniformGrid::VisitLayerCells(CellRange range, std::uint8_t layerBit, const Aabb& area,
                                  Filter filter, Visitor& visit) {
    range.minX -= reachX_[layerBit];
    range.minZ -= reachZ_[layerBit];
    // Chunk by chunk, so that each is looked up once and its cells are read in memory order.
    for (int chunkX = range.minX >> kChunkShift; chunkX <= range.maxX >> kChunkShift; ++chunkX) {
        for (int chunkZ = range.minZ >> kChunkShift; chunkZ <= range.maxZ >> kChunkShift;
             ++chunkZ) {
            const Chunk* chunk = FindChunk(chunkX, chunkZ, layerBit);
            if (!chunk)
                continue;
            const int fromX = std::max(range.minX, chunkX << kChunkShift);
            const int toX = std::min(range.maxX, (chunkX << kChunkShift) + kChunkSide - 1);
            const int fromZ = std::max(range.minZ, chunkZ << kChunkShift);
            const int toZ = std::min(range.maxZ, (chunkZ << kChunkShift) + kChunkSide - 1);
            for (int x = fromX; x <= toX; ++x)
                for (int z = fromZ; z <= toZ; ++z)
                    VisitCell(chunk->cells[SlotInChunk(x, z)], area, filter, visit);
        }
    }
}

template <class Visitor>
void UniformGrid::Query(CellRange range, const Aabb& area, Visitor&& visit, Filter filter) {
    if (++queryStamp_ == 0) {
        std::fill(visitStamps_.begin(), visitStamps_.end(), 0u);
        queryStamp_ = 1;
    }
    if (!range.IsEmpty() && !IsLarge(range)) {
        for (LayerBits layers = occupiedLayers_ & ~LayerBits{filter.ignoredLayers}; layers != 0;
             layers &= layers - 1)
            VisitLayerCells(range, static_cast<std::uint8_t>(std::countr_zero(layers)), area,
                            filter, visit);
    } else if (!range.IsEmpty()) {
        // A query as large as the world: walking the cells would cost more than the proxies.
        for (const std::unique_ptr<Chunk>& each : chunks_)
            for (const Cell& cell : each->cells)
                VisitCell(cell, area, filter, visit);
    }
    VisitCell(large_, area, filter, visit);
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
