// HexMap: cells keyed by axial coordinates, and breadth-first walks over them.
#include "app/hex_map.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "platform/physics/hex_prism_collider.hpp"
#include "world/hex.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle {
namespace {

// Places hexes on an axial grid and finds ways between them. The constructor files each hex under
// its cell and links it to those on the six cells around it; after that, points are looked up by
// cell and both searches walk the links breadth-first, so they find the fewest steps. The links
// stay as built, while `walkable` is asked during each search, so a hex that opens up needs no new
// map.
constexpr std::array<AxialCell, 6> kSteps{{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}}};

// q fills the upper 32 bits and r the lower ones. Without the unsigned cast a negative r would
// spread its sign over q's half; with it (1, -1) becomes 0x1FFFFFFFF, and no two cells share a
// key.
std::int64_t KeyOf(AxialCell cell) noexcept {
    return (static_cast<std::int64_t>(cell.q) << 32) ^ static_cast<std::uint32_t>(cell.r);
}

}  // namespace

AxialCell CellAt(glm::vec3 position, float cellSize) noexcept {
    const glm::ivec2 cell = HexCellAt(position, cellSize);
    return {cell.x, cell.y};
}

HexMap::HexMap(const std::vector<Ref<Hex>>& hexes, float cellSize)
    : cellSize_(cellSize), hexes_(hexes) {
    centres_.reserve(hexes_.size());
    std::vector<AxialCell> cells;
    cells.reserve(hexes_.size());
    for (std::size_t index = 0; index < hexes_.size(); ++index) {
        // An empty reference keeps its slot, so that indexes still match the registry, but is not
        // filed under a cell and so becomes nobody's neighbour. If two hexes fall on one cell,
        // emplace keeps the first.
        const Hex* tile = hexes_[index].get();
        const glm::vec3 at = tile ? tile->transform().position() : glm::vec3(0.f);
        centres_.push_back({at.x, 0.f, at.z});
        cells.push_back(CellAt(at, cellSize_));
        if (tile)
            byCell_.emplace(KeyOf(cells.back()), static_cast<int>(index));
    }
    neighbours_.resize(hexes_.size());
    // A second pass, because a neighbour may come later in the list and has to be filed before it
    // can be found.
    for (std::size_t index = 0; index < cells.size(); ++index)
        for (const AxialCell step : kSteps) {
            const auto found =
                byCell_.find(KeyOf({cells[index].q + step.q, cells[index].r + step.r}));
            if (found != byCell_.end())
                neighbours_[index].push_back(found->second);
        }
}

Hex* HexMap::hex(int cell) const {
    // Null means either a number out of range or an empty reference. centre() and Neighbours()
    // make no such check and need a valid number.
    return cell < 0 || cell >= size() ? nullptr : hexes_[static_cast<std::size_t>(cell)].get();
}

int HexMap::CellOf(glm::vec3 position) const {
    const auto found = byCell_.find(KeyOf(CellAt(position, cellSize_)));
    return found == byCell_.end() ? kNone : found->second;
}

std::vector<int> HexMap::Distances(int start, const Walkable& walkable) const {
    std::vector<int> distance(hexes_.size(), -1);
    if (start < 0 || start >= size())
        return distance;
    std::deque<int> open{start};
    distance[static_cast<std::size_t>(start)] = 0;
    while (!open.empty()) {
        const int cell = open.front();
        open.pop_front();
        for (const int next : Neighbours(cell)) {
            // The distance doubles as the visited mark. A refused hex stays at -1 and is asked
            // about again from its other neighbours, so `walkable` should give the same answer
            // throughout a search.
            auto& seen = distance[static_cast<std::size_t>(next)];
            if (seen >= 0)
                continue;
            const Hex* tile = hex(next);
            if (!tile || !walkable(*tile))
                continue;
            seen = distance[static_cast<std::size_t>(cell)] + 1;
            open.push_back(next);
        }
    }
    return distance;
}

std::vector<int> HexMap::Path(int start, int goal, const Walkable& walkable) const {
    if (start < 0 || goal < 0 || start >= size() || goal >= size())
        return {};
    std::vector<int> previous(hexes_.size(), kNone);
    std::vector<bool> seen(hexes_.size(), false);
    std::deque<int> open{start};
    seen[static_cast<std::size_t>(start)] = true;
    // Cells are marked when first reached, which is by a shortest way, so the search can stop as
    // soon as the goal is marked.
    while (!open.empty() && !seen[static_cast<std::size_t>(goal)]) {
        const int cell = open.front();
        open.pop_front();
        for (const int next : Neighbours(cell)) {
            if (seen[static_cast<std::size_t>(next)])
                continue;
            const Hex* tile = hex(next);
            // The goal is excused from `walkable` but still needs a live hex. This lets a worker
            // be led up to something it cannot walk across.
            if (!tile || (next != goal && !walkable(*tile)))
                continue;
            seen[static_cast<std::size_t>(next)] = true;
            previous[static_cast<std::size_t>(next)] = cell;
            if (next != goal)
                open.push_back(next);
        }
    }
    if (!seen[static_cast<std::size_t>(goal)])
        return {};
    std::vector<int> path;
    // The start has no previous cell, which ends the walk back: goal 9 reached from 5, reached
    // from 2, gives 9, 5, 2 and is then reversed. When start and goal are the same the search
    // never runs and the path is that one cell.
    for (int cell = goal; cell != kNone; cell = previous[static_cast<std::size_t>(cell)])
        path.push_back(cell);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace hexisle
