// Reading and checking the island's kits.
#include "content/kit_section.hpp"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "content/island_file_error.hpp"
#include "content/island_schema.hpp"

namespace hexisle {
namespace {

// Handles kits in two stages. ReadKits turns the section into KitData by way of ReadKit and
// ReadCell and looks only at its shape, so it needs no hexes. CheckKits then holds the finished
// list against the island's hexes and throws at the first kit that breaks a rule, with the JSON
// path of the key at fault.
constexpr std::string_view kKitsPath = "/kits";
constexpr std::string_view kForKey = "for";
constexpr std::string_view kOnKey = "on";

[[nodiscard]] KitData ReadKit(const SchemaValue& value) {
    SchemaObject object = value.Object();
    KitData kit;
    std::tie(kit.q, kit.r) = ReadCell(object.Required(kForKey));
    std::tie(kit.onQ, kit.onR) = ReadCell(object.Required(kOnKey));
    object.RefuseUnknownKeys();
    return kit;
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "(" + std::to_string(..).
[[nodiscard]] std::string Coordinates(int q, int r) {
    std::string text(1, '(');
    text.append(std::to_string(q)).append(", ").append(std::to_string(r)).push_back(')');
    return text;
}

[[nodiscard]] std::string Cell(int q, int r) {
    return "the hex at " + Coordinates(q, r);
}

}  // namespace

std::pair<int, int> ReadCell(const SchemaValue& value) {
    const std::vector<SchemaValue> pair = value.Array();
    // Both elements are read right after this, so a list of another length has to be refused
    // first.
    if (pair.size() != 2)
        value.Refuse("expected hex coordinates [q, r]");
    return {pair[0].Int(), pair[1].Int()};
}

std::vector<KitData> ReadKits(const SchemaValue& section) {
    std::vector<KitData> kits;
    for (const SchemaValue& element : section.Array())
        kits.push_back(ReadKit(element));
    return kits;
}

void CheckKits(const IslandData& island) {
    std::map<std::pair<int, int>, const HexData*> hexes;
    for (const HexData& hex : island.hexes)
        hexes.emplace(std::pair{hex.q, hex.r}, &hex);
    // The target cells seen so far, which is how a second kit for the same hex is noticed.
    std::set<std::pair<int, int>> served;
    for (std::size_t i = 0; i < island.kits.size(); ++i) {
        const KitData& kit = island.kits[i];
        // The third kit has i = 2 and the path /kits/2, and refuse adds the key, as in /kits/2/on.
        const std::string at = ChildPath(std::string(kKitsPath), i);
        // Never returns: the lines after each failed lookup rely on the throw when they
        // dereference the iterator.
        const auto refuse = [&](std::string_view key, const std::string& problem) {
            throw IslandFileError(island.source, ChildPath(at, key), problem);
        };
        const auto target = hexes.find({kit.q, kit.r});
        if (target == hexes.end())
            refuse(kForKey, "no hex at " + Coordinates(kit.q, kit.r));
        const HexData& site = *target->second;
        if (site.buildType != BuildType::Converter && site.buildType != BuildType::Shop)
            refuse(kForKey, Cell(kit.q, kit.r) + " holds no converter or shop");
        if (site.hexState == HexState::Construct)
            refuse(kForKey, Cell(kit.q, kit.r) + " starts built, so no kit can reach it");
        // insert reports false in second when the cell is already there, so the check and the
        // record are one step.
        if (!served.insert({kit.q, kit.r}).second)
            refuse(kForKey, Cell(kit.q, kit.r) + " already has a kit");
        const auto bed = hexes.find({kit.onQ, kit.onR});
        if (bed == hexes.end())
            refuse(kOnKey, "no hex at " + Coordinates(kit.onQ, kit.onR));
        // The map holds one hex per cell, so equal addresses mean that "for" and "on" name the
        // same cell.
        if (bed->second == &site)
            refuse(kOnKey, "a kit lies beside its hex, not on it");
        if (bed->second->hexType == HexType::none)
            refuse(kOnKey, Cell(kit.onQ, kit.onR) + " is inert: the worker never walks onto it");
    }
}

}  // namespace hexisle
