// SaveHexes: the hex record's entries, added at start-up, rewritten on state changes and looked
// up by id or coordinates.
#include "world/save_hexes.hpp"

#include <algorithm>
#include <string>

#include "frame/injections.hpp"
#include "frame/save_manager.hpp"
#include "platform/core/log.hpp"
#include "world/hex.hpp"
#include "world/hex_manager.hpp"
#include "world/hex_roster.hpp"

namespace hexisle {

void SaveHexes::DeclareInjections(Injections& injections) {
    injections.InjectField(_saveManager);
    injections.InjectField(_hexManager);
    Singleton<SaveHexes>::DeclareInjections(injections);
}

void SaveHexes::Start() {
    Fetch();
}

const std::shared_ptr<SaveHexes::HexesSaves>& SaveHexes::Fetch() {
    // Start-up asks tens of thousands of times; the handle held is nearly always the store's,
    // and then no count of owners changes hands.
    if (!save || _saveManager->Loaded<HexesSaves>() != save.get())
        save = _saveManager->GetSave<HexesSaves>(MaxStoredEntries());
    return save;
}

std::size_t SaveHexes::MaxStoredEntries() const {
    // The record is read at Start, before the registry numbers the hexes; the roster already
    // knows every hex built.
    const HexManager* registry = _hexManager.get();
    const std::size_t registered = registry ? registry->hexes.size() : 0;
    return std::max(world().System<HexRoster>().announcedCount(), registered) + kEntryMargin;
}

void SaveHexes::DropEntriesOffIsland() {
    const std::shared_ptr<HexesSaves>& record = Fetch();
    std::vector<HexData>& entries = record->hexDatas;
    std::vector<std::int32_t> dropped;
    std::erase_if(entries, [&](const HexData& entry) {
        if (IsRegisteredId(entry.id))
            return false;
        dropped.push_back(entry.id);
        return true;
    });
    if (dropped.empty())
        return;
    ResetIndex(record);
    record->NeedSave = true;
    // One line, however many: a hostile save can hold a thousand.
    std::string ids;
    constexpr std::size_t kIdsShown = 5;
    for (std::size_t i = 0; i < std::min(dropped.size(), kIdsShown); ++i)
        ids += (i ? ", " : "") + std::to_string(dropped[i]);
    if (dropped.size() > kIdsShown)
        ids += ", ...";
    Log::Warning(std::string(kDroppedEntries) + std::to_string(dropped.size()) + " (" + ids + ")",
                 this);
}

bool SaveHexes::IsRegisteredId(std::int32_t id) const {
    const HexManager* registry = _hexManager.get();
    return registry && id >= 0 && static_cast<std::size_t>(id) < registry->hexes.size() &&
           registry->hexes[static_cast<std::size_t>(id)];
}

std::optional<std::size_t> SaveHexes::FindEntry(const std::shared_ptr<HexesSaves>& record,
                                                std::int32_t id) {
    const std::vector<HexData>& entries = record->hexDatas;
    // Same owner, without the atomic traffic of lock(): the weak handle keeps the old record's
    // control block, so a new record can never pass for it.
    const bool sameRecord =
        !_indexedRecord.owner_before(record) && !record.owner_before(_indexedRecord);
    if (!sameRecord || entries.size() < _indexedCount)
        ResetIndex(record);
    if (_indexedCount < entries.size())
        IndexNewEntries(entries);
    std::optional<std::size_t> found = IndexedPosition(id);
    if (found && entries[*found].id != id) {
        // An entry was edited in place since it was indexed.
        ResetIndex(record);
        IndexNewEntries(entries);
        found = IndexedPosition(id);
    }
    return found;
}

void SaveHexes::IndexNewEntries(const std::vector<HexData>& entries) {
    for (; _indexedCount < entries.size(); ++_indexedCount) {
        const std::int32_t id = entries[_indexedCount].id;
        if (IndexedPosition(id))
            continue;  // the first entry with an id is the one found
        // Registry ids run from 0 without gaps; far-off ids (a save edited by hand) are hashed.
        const auto slot = static_cast<std::size_t>(id);
        if (id >= 0 && slot <= kDenseHeadroom + 2 * entries.size()) {
            // Room for every entry at once: growing by one place per id cleared memory per id.
            if (_denseById.size() <= slot)
                _denseById.resize(std::max(slot + 1, entries.size()), 0);
            _denseById[slot] = _indexedCount + 1;
        } else {
            _sparseById.emplace(id, _indexedCount);
        }
    }
}

std::optional<std::size_t> SaveHexes::SparsePosition(std::int32_t id) const {
    const auto found = _sparseById.find(id);
    if (found == _sparseById.end())
        return std::nullopt;
    return found->second;
}

void SaveHexes::ResetIndex(const std::shared_ptr<HexesSaves>& record) {
    _denseById.clear();
    // Registry ids run from 0 without gaps: a record read back needs about one place per entry.
    _denseById.reserve(record->hexDatas.size());
    _sparseById.clear();
    _indexedRecord = record;
    _indexedCount = 0;
}

void SaveHexes::AddToSave(std::int32_t id) {
    const std::shared_ptr<HexesSaves>& record = Fetch();
    if (!IsRegisteredId(id)) {
        Log::Error(std::string(kIdOutsideRegistry) + std::to_string(id), this);
        return;
    }
    if (!FindEntry(record, id)) {
        // Start-up records every registered hex in turn: room for all of them at once.
        const std::vector<Ref<Hex>>& registered = _hexManager->hexes;
        if (std::vector<HexData>& entries = record->hexDatas;
            entries.capacity() < registered.size())
            entries.reserve(registered.size());
        const Hex& hex = *registered[static_cast<std::size_t>(id)];
        HexData entry;
        entry.id = id;
        entry.state = hex.hexState;
        entry.costPurchase = hex.costPurchase;
        record->hexDatas.push_back(entry);
    }
    record->NeedSave = true;
}

void SaveHexes::SaveHex(std::int32_t id) {
    const std::shared_ptr<HexesSaves>& record = Fetch();
    if (!IsRegisteredId(id)) {
        Log::Error(std::string(kIdOutsideRegistry) + std::to_string(id), this);
        return;
    }
    if (const std::optional<std::size_t> entry = FindEntry(record, id)) {
        const Hex& hex = *_hexManager->hexes[static_cast<std::size_t>(id)];
        HexData& data = record->hexDatas[*entry];
        data.id = id;
        data.state = hex.hexState;
        data.costPurchase = hex.costPurchase;
    }
    record->NeedSave = true;
}

bool SaveHexes::HasHexSave(std::int32_t id) {
    return FindEntry(Fetch(), id).has_value();
}

bool SaveHexes::HasHexSave(const HexCoord& coord) {
    return GetHexData(coord).has_value();
}

std::optional<SaveHexes::HexData> SaveHexes::GetHexData(std::int32_t id) {
    const std::shared_ptr<HexesSaves>& record = Fetch();
    if (const std::optional<std::size_t> entry = FindEntry(record, id))
        return record->hexDatas[*entry];
    return std::nullopt;
}

std::optional<SaveHexes::HexData> SaveHexes::GetHexData(const HexCoord& coord) {
    for (const HexData& entry : Fetch()->hexDatas)
        if (entry.coord && *entry.coord == coord)
            return entry;
    return std::nullopt;
}

}  // namespace hexisle
