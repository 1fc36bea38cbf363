// SaveHexes: the hex record's entries, added at start-up, rewritten on state changes and looked
// up by id or coordinates.
#include "world/save_hexes.hpp"

#include <string>

#include "frame/injections.hpp"
#include "frame/save_manager.hpp"
#include "platform/core/log.hpp"
#include "world/hex.hpp"
#include "world/hex_manager.hpp"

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
    save = _saveManager->GetSave<HexesSaves>();
    return save;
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
    for (; _indexedCount < entries.size(); ++_indexedCount)
        _entryById.try_emplace(entries[_indexedCount].id, _indexedCount);
    auto found = _entryById.find(id);
    if (found != _entryById.end() && entries[found->second].id != id) {
        // An entry was edited in place since it was indexed.
        ResetIndex(record);
        for (; _indexedCount < entries.size(); ++_indexedCount)
            _entryById.try_emplace(entries[_indexedCount].id, _indexedCount);
        found = _entryById.find(id);
    }
    if (found == _entryById.end())
        return std::nullopt;
    return found->second;
}

void SaveHexes::ResetIndex(const std::shared_ptr<HexesSaves>& record) {
    _entryById.clear();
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
        const Hex& hex = *_hexManager->hexes[static_cast<std::size_t>(id)];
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
