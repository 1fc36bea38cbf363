// The broadphase: a uniform grid of columns over the ground plane, holding proxy ids per cell.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/key_map.hpp"
#include "platform/physics/shapes.hpp"

namespace hexisle {

// A proxy that stays put costs nothing here after its insertion; a query visits only the cells
// it covers. Proxies spanning very many cells (a ground slab) live in one list that every query
// visits, so they neither flood the cells nor slow insertion.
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

    // Throws std::invalid_argument unless the cell size is finite and positive.
    explicit UniformGrid(float cellSize);

    [[nodiscard]] float cellSize() const noexcept { return cellSize_; }
    // Empty for bounds that are not finite.
    [[nodiscard]] CellRange RangeOf(const Aabb& bounds) const noexcept;

    void Insert(std::uint32_t id, const CellRange& range);
    void Remove(std::uint32_t id, const CellRange& range);
    void Clear();

    // Calls visit(id) once for every proxy in the range's cells or in the list of large ones.
    template <class Visitor>
    void Query(const CellRange& range, Visitor&& visit);

  private:
    [[nodiscard]] static std::uint64_t KeyOf(int x, int z) noexcept {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
               static_cast<std::uint32_t>(z);
    }
    [[nodiscard]] static bool IsLarge(const CellRange& range) noexcept {
        return range.CellCount() > kMaxCellsPerProxy;
    }
    [[nodiscard]] bool FirstVisit(std::uint32_t id);
    [[nodiscard]] std::vector<std::uint32_t>& CellAt(int x, int z);

    float cellSize_;
    float inverseCellSize_;
    // Cells are made on first use and kept: moving proxies come back to them.
    KeyMap cellIndex_;
    std::vector<std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> large_;
    std::vector<std::uint32_t> visitStamps_;
    std::uint32_t queryStamp_ = 0;
};

template <class Visitor>
void UniformGrid::Query(const CellRange& range, Visitor&& visit) {
    if (++queryStamp_ == 0) {
        std::fill(visitStamps_.begin(), visitStamps_.end(), 0u);
        queryStamp_ = 1;
    }
    if (!range.IsEmpty() && !IsLarge(range)) {
        for (int x = range.minX; x <= range.maxX; ++x) {
            for (int z = range.minZ; z <= range.maxZ; ++z) {
                const std::uint32_t cell = cellIndex_.Find(KeyOf(x, z));
                if (cell == KeyMap::kMissing)
                    continue;
                for (const std::uint32_t id : cells_[cell])
                    if (FirstVisit(id))
                        visit(id);
            }
        }
    } else if (!range.IsEmpty()) {
        // A query as large as the world: walking the cells would cost more than the proxies.
        for (const std::vector<std::uint32_t>& ids : cells_)
            for (const std::uint32_t id : ids)
                if (FirstVisit(id))
                    visit(id);
    }
    for (const std::uint32_t id : large_)
        if (FirstVisit(id))
            visit(id);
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
