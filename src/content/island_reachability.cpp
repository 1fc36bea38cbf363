// Plays the island's opening rules on the data alone: bought hexes put their revealed neighbours
// up for sale, complete regions reveal their successors, until nothing more can be bought.
#include "content/island_reachability.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/island_file_error.hpp"
#include "content/island_schema.hpp"

namespace hexisle {
namespace {

// Simulates purchases with a worklist and refuses the first hex of a region that stays unbought.
// The constructor indexes hexes by cell and by region, Play buys until nothing changes, and
// RefuseFirstUnbought reads the flags Play leaves, so they must run in that order. Prices and
// times play no part. During the purchases flags only turn from false to true and a hex is queued
// once, when bought, which is why the play ends.
constexpr std::array<std::array<int, 2>, 6> kAxialNeighbours{
    {{1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}}};

// Packs q into the upper 32 bits and r into the lower. The unsigned cast keeps the sign bits of a
// negative r out of q's half: (1, -1) gives 0x1FFFFFFFF.
[[nodiscard]] std::int64_t CellKey(int q, int r) {
    return (static_cast<std::int64_t>(q) << 32) ^ static_cast<std::uint32_t>(r);
}

// The per-hex vectors run parallel to island.hexes and the per-region ones to island.regions. The
// island is held by reference and must outlive the object.
class OpeningPlay {
  public:
    explicit OpeningPlay(const IslandData& island)
        : _island(island),
          _hexRegion(island.hexes.size(), kNoRegion),
          _revealed(island.hexes.size(), false),
          _bought(island.hexes.size(), false),
          _regionOpen(island.regions.size(), false),
          _regionHexes(island.regions.size()),
          _regionBought(island.regions.size(), 0) {
        std::unordered_map<std::string, int> regionIndex;
        for (std::size_t r = 0; r < island.regions.size(); ++r) {
            regionIndex.emplace(island.regions[r].name, static_cast<int>(r));
            _regionOpen[r] = island.regions[r].opened;
        }
        for (std::size_t h = 0; h < island.hexes.size(); ++h) {
            const HexData& hex = island.hexes[h];
            _cells.emplace(CellKey(hex.q, hex.r), h);
            // A hex whose region is not in the index, such as an inert one, keeps kNoRegion and
            // counts towards no region's completion.
            if (const auto found = regionIndex.find(hex.region); found != regionIndex.end()) {
                _hexRegion[h] = found->second;
                _regionHexes[static_cast<std::size_t>(found->second)].push_back(h);
            }
        }
    }

    void Play() {
        // All revealed first: buying a hex may complete a region and reveal hexes further on.
        for (std::size_t h = 0; h < _island.hexes.size(); ++h)
            _revealed[h] = _island.hexes[h].hexState != HexState::Hided;
        for (std::size_t h = 0; h < _island.hexes.size(); ++h)
            if (IsBought(_island.hexes[h].hexState))
                Buy(h);
        // The loop below looks only at neighbours of purchases and at newly revealed hexes, so a
        // ToBuy hex standing apart from both would be missed without this pass.
        for (std::size_t h = 0; h < _island.hexes.size(); ++h)
            TryBuy(h);
        // Taking the last entry first affects the order of purchases but not the final set, since
        // no purchase or reveal ever rules out another purchase.
        while (!_pending.empty()) {
            const std::size_t h = _pending.back();
            _pending.pop_back();
            const HexData& hex = _island.hexes[h];
            for (const auto& [dq, dr] : kAxialNeighbours)
                if (const auto cell = _cells.find(CellKey(hex.q + dq, hex.r + dr));
                    cell != _cells.end())
                    TryBuy(cell->second);
            // Taken out first: a purchase here may complete another region and reveal more.
            const std::vector<std::size_t> revealed = std::exchange(_newlyRevealed, {});
            // The bought neighbours of these hexes may have left the queue while the hexes were
            // still hidden, so they need a try of their own.
            for (const std::size_t shown : revealed)
                TryBuy(shown);
        }
    }

    // Causes before consequences: a hex nothing reveals keeps its region from completing, which
    // keeps the next region closed.
    void RefuseFirstUnbought() const {
        // Without this check an empty island would pass, as the loops below would find nothing to
        // refuse.
        if (_island.hexes.empty())
            Refuse("/hexes", "the island has no hexes");
        // Complete skips regions that are already open, so a Hided hex in a region opened from the
        // start is never revealed. IsUnbought must be tested first: Region would turn kNoRegion
        // into a huge index.
        for (std::size_t h = 0; h < _island.hexes.size(); ++h)
            if (IsUnbought(h) && !_revealed[h] && _island.regions[Region(h)].opened)
                Refuse(ChildPath(ChildPath("/hexes", h), "hexState"),
                       "can never be bought: it starts Hided in region \"" +
                           _island.hexes[h].region +
                           "\", which is open from the start, so nothing reveals it");
        // An unbought hex in an open region is a revealed one by now: Complete reveals a region's
        // hexes as it opens it, and the pass above refused those hidden in regions open from the
        // start.
        for (std::size_t h = 0; h < _island.hexes.size(); ++h)
            if (IsUnbought(h) && _regionOpen[Region(h)])
                Refuse(ChildPath("/hexes", h),
                       "can never be bought: it touches no hex that can be bought before it");
        // What remains lies in regions that stayed closed, so the message points at the hex's
        // region key.
        for (std::size_t h = 0; h < _island.hexes.size(); ++h)
            if (IsUnbought(h))
                Refuse(ChildPath(ChildPath("/hexes", h), "region"),
                       "can never be bought: region \"" + _island.hexes[h].region +
                           "\" never opens (no region that can be completed names it)");
    }

  private:
    static constexpr int kNoRegion = -1;

    [[noreturn]] void Refuse(const std::string& path, const std::string& problem) const {
        throw IslandFileError(_island.source, path, problem);
    }

    // Hexes outside every region are exempt: they never count as unbought.
    [[nodiscard]] bool IsUnbought(std::size_t h) const {
        return _hexRegion[h] != kNoRegion && !_bought[h];
    }
    [[nodiscard]] std::size_t Region(std::size_t h) const {
        return static_cast<std::size_t>(_hexRegion[h]);
    }

    // A bought hex outside every region counts as a neighbour too, since Play also buys those that
    // start bought.
    [[nodiscard]] bool TouchesBought(std::size_t h) const {
        const HexData& hex = _island.hexes[h];
        for (const auto& [dq, dr] : kAxialNeighbours)
            if (const auto cell = _cells.find(CellKey(hex.q + dq, hex.r + dr));
                cell != _cells.end() && _bought[cell->second])
                return true;
        return false;
    }

    // Does nothing for a hex that is bought, hidden, inert or outside every region, so callers may
    // try the same hex repeatedly. A ToBuy hex needs no bought neighbour.
    void TryBuy(std::size_t h) {
        if (_bought[h] || !_revealed[h] || _hexRegion[h] == kNoRegion ||
            _island.hexes[h].hexType == HexType::none)
            return;
        if (_island.hexes[h].hexState == HexState::ToBuy || TouchesBought(h))
            Buy(h);
    }

    void Buy(std::size_t h) {
        _bought[h] = true;
        // During the purchases hexes are revealed only as part of one, and each purchase queues
        // itself, so Play's loop has another turn left to drain _newlyRevealed.
        _pending.push_back(h);
        if (_hexRegion[h] == kNoRegion)
            return;
        const auto region = static_cast<std::size_t>(_hexRegion[h]);
        // A hex is bought once, so the count meets the size once: a region of three hexes
        // completes on its third purchase. A region without hexes never gets here and opens no
        // successors.
        if (++_regionBought[region] == _regionHexes[region].size())
            Complete(region);
    }

    // Only marks and collects; Play does the buying later, so completions do not recurse. Skipping
    // open regions also lets successors form a cycle without reopening anything.
    void Complete(std::size_t region) {
        for (const std::string& successor : _island.regions[region].successors) {
            for (std::size_t r = 0; r < _island.regions.size(); ++r) {
                if (_island.regions[r].name != successor || _regionOpen[r])
                    continue;
                _regionOpen[r] = true;
                for (const std::size_t h : _regionHexes[r]) {
                    if (!_revealed[h]) {
                        _revealed[h] = true;
                        _newlyRevealed.push_back(h);
                    }
                }
            }
        }
    }

    const IslandData& _island;
    std::unordered_map<std::int64_t, std::size_t> _cells;
    // Index into island.regions, or kNoRegion.
    std::vector<int> _hexRegion;
    std::vector<bool> _revealed;
    std::vector<bool> _bought;
    // Starts as the data's `opened` and is set by Complete; RefuseFirstUnbought needs both to tell
    // the cases apart.
    std::vector<bool> _regionOpen;
    std::vector<std::vector<std::size_t>> _regionHexes;
    std::vector<std::size_t> _regionBought;
    // Bought hexes whose neighbours have not been tried yet.
    std::vector<std::size_t> _pending;
    std::vector<std::size_t> _newlyRevealed;
};

}  // namespace

void CheckEveryHexCanBeBought(const IslandData& island) {
    OpeningPlay play(island);
    play.Play();
    play.RefuseFirstUnbought();
}

}  // namespace hexisle
