// Fuzz target: the stored hex record read at start from a store holding any text under its key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/duplicate_json_keys.hpp"
#include "frame/save_manager.hpp"
#include "fuzz_check.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "world/save_hexes.hpp"

namespace hexisle::fuzz {
namespace {

using Record = SaveHexes::HexesSaves;

[[nodiscard]] std::string Written(const Record& record, bool needSave) {
    return WriteRecordIndented(record, SaveManager::kNeedSave, needSave);
}

// Whether every value the text gives for a member the record knows was read as given; members
// the record lacks are someone else's, members the text lacks keep their defaults.
[[nodiscard]] bool ReadAsGiven(const Json& given, const Json& read) {
    if (read.is_object()) {
        if (!given.is_object())
            return false;
        for (const auto& [name, value] : read.items())
            if (const auto it = given.find(name); it != given.end() && !ReadAsGiven(*it, value))
                return false;
        return true;
    }
    if (read.is_array()) {
        if (!given.is_array() || given.size() != read.size())
            return false;
        for (std::size_t i = 0; i < read.size(); ++i)
            if (!ReadAsGiven(given[i], read[i]))
                return false;
        return true;
    }
    return given == read;
}

// Text the reader kept must be a record: JSON of the record's shape, each member once.
void RequireKeptTextIsTheRecord(std::string_view text, const Record& record, bool needSave) {
    const std::optional<Json> given = ParseLimited(text, SaveManager::kMaxSaveDepth);
    Require(given.has_value(), "text that is not JSON was kept as the record");
    Require(!FindDuplicateJsonKey(text), "text with a member given twice was kept as the record");
    Require(ReadAsGiven(*given, Json::parse(Written(record, needSave))),
            "text of another shape was kept as the record and read as something else");
}

void RequireStartReadsOrSetsAside(std::string_view text) {
    const std::string key = SaveManager::KeyOf<Record>();
    const std::string backup = key + ".unreadable";
    World world;
    SettingsStore& store = world.System<SettingsSystem>().store();
    store.SetString(key, text);
    SaveManager& saves = world.CreateObject("Saves").AddComponent<SaveManager>();
    const std::shared_ptr<Record> record = saves.GetSave<Record>();

    if (store.HasKey(backup)) {
        Require(store.GetString(backup) == text, "the backup differs from the stored text");
        Require(record->hexDatas.empty() && record->NeedSave,
                "unreadable text did not give a fresh record to be written");
        saves.SavePass();
        Require(store.GetString(key) == Written(Record{}, false),
                "the fresh record was not written in place of unreadable text");
        return;
    }
    Require(store.HasKey(key) && store.GetString(key) == text,
            "the stored text changed without a backup");
    RequireKeptTextIsTheRecord(text, *record, record->NeedSave);
}

}  // namespace
}  // namespace hexisle::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hexisle::fuzz;
    const std::string_view text = InputText(data, size);
    RequireStartReadsOrSetsAside(text);
    return 0;
}
