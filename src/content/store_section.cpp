// Reading the "store" section: absent keys take the defaults, anything else must be exact.
#include "content/store_section.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "content/island_file_error.hpp"

namespace hexisle {
namespace {

// Turns the island's raw store JSON into a StoreSection, or throws at the first problem with the
// JSON path of the value at fault. ReadStoreSection settles the section's shape and keys first,
// then passes the hex and the two price tables to their readers, with the table lengths taken from
// the worker's own level lists. The readers rely on Refuse not returning, so code after a check
// can assume that the check held.
constexpr std::string_view kSectionPath = "/store";
constexpr std::string_view kHexKey = "hex";
constexpr std::string_view kSpeedCostsKey = "speedCosts";
constexpr std::string_view kCapacityCostsKey = "capacityCosts";

// An empty key blames the section itself, "/store"; a key such as "hex" gives "/store/hex".
[[noreturn]] void Refuse(const IslandData& island, std::string_view key, std::string problem) {
    std::string path(kSectionPath);
    if (!key.empty())
        path += "/" + std::string(key);
    throw IslandFileError(island.source, std::move(path), std::move(problem));
}

// Three levels give 100, 200, 400; zero levels give an empty table.
std::vector<std::int32_t> DefaultCosts(std::size_t levels) {
    std::vector<std::int32_t> costs;
    std::int32_t cost = StoreSection::kDefaultFirstCost;
    for (std::size_t level = 0; level < levels; ++level, cost *= 2)
        costs.push_back(cost);
    return costs;
}

std::vector<std::int32_t> ReadCosts(const IslandData& island, const Json& section,
                                    std::string_view key, std::size_t levels) {
    const auto found = section.find(key);
    if (found == section.end())
        return DefaultCosts(levels);
    if (!found->is_array())
        Refuse(island, key, "expected an array of prices");
    if (found->size() != levels)
        Refuse(island, key,
               "expected " + std::to_string(levels) + " prices, one per worker level, got " +
                   std::to_string(found->size()));
    std::vector<std::int32_t> costs;
    for (const Json& price : *found) {
        // The type is tested before any conversion, and the range in 64 bits before the 32-bit
        // read below, so 3000000000 is refused instead of being cut down to a wrong price.
        if (!price.is_number_integer() || price.get<std::int64_t>() < 0 ||
            price.get<std::int64_t>() > INT32_MAX)
            Refuse(island, key, "expected whole prices of 0 or more");
        costs.push_back(price.get<std::int32_t>());
    }
    return costs;
}

glm::ivec2 ReadHex(const IslandData& island, const Json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
        !value[1].is_number_integer())
        Refuse(island, kHexKey, "expected the axial coordinates [q, r]");
    const glm::ivec2 at{value[0].get<int>(), value[1].get<int>()};
    const bool onIsland = std::ranges::any_of(
        island.hexes, [at](const HexData& hex) { return hex.q == at.x && hex.r == at.y; });
    if (!onIsland)
        Refuse(island, kHexKey,
               "no hex at [" + std::to_string(at.x) + ", " + std::to_string(at.y) + "]");
    return at;
}

}  // namespace

StoreSection ReadStoreSection(const IslandData& island) {
    const std::size_t speedLevels = island.worker.speed.size();
    const std::size_t capacityLevels = island.worker.MaxCountResInventory.size();
    const Json& section = island.store;
    // A null section gives the same result as an empty object: no hex and default prices for as
    // many levels as the worker has.
    if (section.is_null())
        return {std::nullopt, DefaultCosts(speedLevels), DefaultCosts(capacityLevels)};
    if (!section.is_object())
        Refuse(island, "", "expected an object");
    // Refusing stray keys keeps a misspelt "speedCost" from passing as an absent table and
    // silently getting the default prices.
    for (const auto& [key, value] : section.items())
        if (key != kHexKey && key != kSpeedCostsKey && key != kCapacityCostsKey)
            Refuse(island, key, "unknown key");
    StoreSection store;
    if (const auto hex = section.find(kHexKey); hex != section.end())
        store.hex = ReadHex(island, *hex);
    store.speedCosts = ReadCosts(island, section, kSpeedCostsKey, speedLevels);
    store.capacityCosts = ReadCosts(island, section, kCapacityCostsKey, capacityLevels);
    return store;
}

}  // namespace hexisle
