// SaveHexes: keeps the state and price of every hex in one saved record, rewritten whenever a
// hex changes state and read back by the registry at start-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "frame/save_data.hpp"
#include "frame/singleton.hpp"
#include "world/hex_coord.hpp"
#include "world/hex_types.hpp"

namespace hexisle {

class HexManager;
class SaveManager;

// Contract: every operation fetches the record from the save store again (it may have been
// cleared); the write itself is the save store's next pass. Ids outside the registry are logged
// as errors and change nothing. A stored record of more entries than the island's hexes plus
// kEntryMargin is unreadable; entries of ids the registry never gave are dropped when it has
// registered the island.
class SaveHexes : public Singleton<SaveHexes> {
  public:
    static constexpr std::string_view kClassName = "SaveHexes";
    static constexpr std::string_view kIdOutsideRegistry = "SaveHexes: no registered hex with id ";
    static constexpr std::string_view kDroppedEntries =
        "SaveHexes: dropped saved entries of ids not on the island: ";
    // Entries a stored record may hold beyond the island's hexes (saves of another tool, or of
    // an island that has since lost hexes).
    static constexpr std::size_t kEntryMargin = 1024;

    struct HexData {
        std::int32_t id = 0;
        std::optional<HexCoord> coord;  // never written by the game
        HexState state = HexState::Hided;
        std::int32_t costPurchase = 0;
        std::int32_t costUpgrade = 0;  // never written by the game

        static constexpr auto JsonMembers() {
            return std::tuple{JsonField{"id", &HexData::id}, JsonField{"coord", &HexData::coord},
                              JsonField{"state", &HexData::state},
                              JsonField{"costPurchase", &HexData::costPurchase},
                              JsonField{"costUpgrade", &HexData::costUpgrade}};
        }
    };

    struct HexesSaves : ISaveData {
        static constexpr std::string_view kFullName = "SaveHexes+HexesSaves";

        std::vector<HexData> hexDatas;  // in the order recorded

        static constexpr auto JsonMembers() {
            return std::tuple{JsonField{"hexDatas", &HexesSaves::hexDatas}};
        }
    };

    std::shared_ptr<HexesSaves> save;  // as last fetched
    // Injected.
    Ref<SaveManager> _saveManager;
    Ref<HexManager> _hexManager;

    // Records a hex seen for the first time with its current state and price.
    void AddToSave(std::int32_t id);
    // Rewrites the entry of a recorded hex; an absent entry is not created.
    void SaveHex(std::int32_t id);
    [[nodiscard]] bool HasHexSave(std::int32_t id);
    [[nodiscard]] bool HasHexSave(const HexCoord& coord);
    // The first matching entry, or none; entries without coordinates never match a coordinate.
    [[nodiscard]] std::optional<HexData> GetHexData(std::int32_t id);
    [[nodiscard]] std::optional<HexData> GetHexData(const HexCoord& coord);
    // Once the registry has numbered the island: entries of other ids would be kept for ever.
    void DropEntriesOffIsland();

    void DeclareInjections(Injections& injections) override;
    void Start() override;

  private:
    friend class HexRegistryValidator;

    const std::shared_ptr<HexesSaves>& Fetch();
    [[nodiscard]] std::size_t MaxStoredEntries() const;
    // Position of the first entry with this id, or none; kept in step with the record.
    [[nodiscard]] std::optional<std::size_t> FindEntry(const std::shared_ptr<HexesSaves>& record,
                                                       std::int32_t id);
    void IndexNewEntries(const std::vector<HexData>& entries);
    [[nodiscard]] std::optional<std::size_t> IndexedPosition(std::int32_t id) const {
        if (const auto slot = static_cast<std::size_t>(id); id >= 0 && slot < _denseById.size())
            if (const std::size_t position = _denseById[slot]; position != 0)
                return position - 1;
        if (_sparseById.empty())
            return std::nullopt;
        return SparsePosition(id);
    }
    [[nodiscard]] std::optional<std::size_t> SparsePosition(std::int32_t id) const;
    void ResetIndex(const std::shared_ptr<HexesSaves>& record);
    [[nodiscard]] bool IsRegisteredId(std::int32_t id) const;

    // Ids this far past twice the entries still go to the dense index.
    static constexpr std::size_t kDenseHeadroom = 1024;

    // Start-up looks every hex up: an index keeps that linear in the number of hexes, and
    // one without a node per entry keeps each look-up to a line or two.
    std::weak_ptr<const HexesSaves> _indexedRecord;
    std::size_t _indexedCount = 0;
    std::vector<std::size_t> _denseById;  // position + 1 by id; 0: no entry
    std::unordered_map<std::int32_t, std::size_t> _sparseById;
};

}  // namespace hexisle
