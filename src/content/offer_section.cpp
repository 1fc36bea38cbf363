// Reading the "offers" section: rows must rise so every open-hex count falls in one band.
#include "content/offer_section.hpp"

#include <string>
#include <string_view>

#include "content/island_file_error.hpp"
#include "content/island_limits.hpp"

namespace hexisle {
namespace {

// Turns the island's optional offers JSON into OfferTimeTables. ReadOfferSection starts from the
// default tables and replaces the ones it finds by key; ReadTable checks a table row by row. The
// first problem goes to Refuse, which throws with the path of the bad value, so a caller gets
// complete tables or none.
constexpr std::string_view kSectionPath = "/offers";
constexpr std::string_view kBoostKey = "boost";
constexpr std::string_view kIncreaseKey = "increase";
constexpr std::string_view kHexesOpenKey = "hexesOpen";
constexpr std::string_view kTimeKey = "time";

// `path` is relative to the section: empty blames the section itself, "/boost/1/time" one value in
// the second boost row.
[[noreturn]] void Refuse(const IslandData& island, const std::string& path, std::string problem) {
    throw IslandFileError(island.source, std::string(kSectionPath) + path, std::move(problem));
}

std::vector<TimeConfig> ReadTable(const IslandData& island, const Json& value,
                                  std::string_view key) {
    const std::string path = "/" + std::string(key);
    if (!value.is_array() || value.empty())
        Refuse(island, path, "expected a non-empty array of {hexesOpen, time} rows");
    std::vector<TimeConfig> rows;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string rowPath = path + "/" + std::to_string(i);
        const Json& row = value[i];
        // Two entries with both keys present leave no room for a third, so a misspelt or extra key
        // is refused, not ignored.
        if (!row.is_object() || row.size() != 2 || !row.contains(kHexesOpenKey) ||
            !row.contains(kTimeKey))
            Refuse(island, rowPath, "expected exactly {hexesOpen, time}");
        const Json& hexesOpen = row[std::string(kHexesOpenKey)];
        const Json& time = row[std::string(kTimeKey)];
        // Compared as 64-bit before the narrowing below, so 3000000000 is refused and not wrapped
        // into some other count.
        if (!hexesOpen.is_number_integer() || hexesOpen.get<std::int64_t>() < 0 ||
            hexesOpen.get<std::int64_t>() > INT32_MAX)
            Refuse(island, rowPath + "/" + std::string(kHexesOpenKey),
                   "expected a whole count of 0 or more");
        if (!time.is_number() || !(time.get<double>() > 0.0) ||
            time.get<double>() > island_limits::kMaxSeconds)
            Refuse(island, rowPath + "/" + std::string(kTimeKey),
                   "expected seconds above 0 and at most " +
                       std::to_string(static_cast<int>(island_limits::kMaxSeconds)));
        const TimeConfig parsed{hexesOpen.get<std::int32_t>(), time.get<float>()};
        // Equal counts are refused too: 0, 5, 5 fails at row 2, since two lengths would then claim
        // the same band.
        if (!rows.empty() && parsed.hexesOpen <= rows.back().hexesOpen)
            Refuse(island, rowPath + "/" + std::string(kHexesOpenKey),
                   "expected counts rising from row to row");
        rows.push_back(parsed);
    }
    return rows;
}

}  // namespace

OfferTimeTables ReadOfferSection(const IslandData& island) {
    OfferTimeTables tables;
    const Json& section = island.offers;
    // No section at all is valid and leaves both tables at their defaults.
    if (section.is_null())
        return tables;
    if (!section.is_object())
        Refuse(island, "", "expected an object");
    for (const auto& [key, value] : section.items()) {
        if (key == kBoostKey)
            tables.boost = ReadTable(island, value, kBoostKey);
        else if (key == kIncreaseKey)
            tables.increase = ReadTable(island, value, kIncreaseKey);
        else
            Refuse(island, "/" + key, "unknown key");
    }
    return tables;
}

}  // namespace hexisle
