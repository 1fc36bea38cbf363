// The island's checks in the order a designer fixes things: values, names, references, then
// whether play can reach every hex.
#include "content/island_validation.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "content/island_limits.hpp"
#include "content/island_names.hpp"
#include "content/island_problems.hpp"
#include "content/island_reachability.hpp"
#include "content/island_schema.hpp"
#include "content/kit_section.hpp"
#include "content/prop_section.hpp"

namespace hexisle {
namespace {

using namespace island_limits;

// Checks a read island and gathers its problems instead of stopping at the first. The Checker
// helpers throw IslandFileError at the first fault they meet, and FindIslandProblems runs each
// group of checks through IslandProblems::Collect, so a group reports at most one problem while
// later groups still run. Hexes are collected one by one. A last group, which relies on sound
// names and references, runs only when nothing was found before it. ValidateIsland turns the
// result into an exception holding the first problem.
constexpr std::string_view kFloatingTextMember = "FloatingText";
// Far beyond any island; keeps cell positions precise in single-precision floats.
constexpr int kMaxCoordinate = 10000;

// Paths and messages for one island.
class Checker {
  public:
    explicit Checker(const IslandData& checked) : island(checked) {}

    // Held by reference, so the island must outlive the Checker.
    const IslandData& island;

    // Marked noreturn because the checks below rely on it: after a refusal they go on to use the
    // value they tested, with no else branch.
    [[noreturn]] void Refuse(const std::string& path, const std::string& problem) const {
        throw IslandFileError(island.source, ShownPath(path), problem);
    }

    // Without a max the limit is the largest int32, so costs and coins are refused only when
    // negative. Zero passes.
    void NotNegative(const std::string& path, std::int32_t value,
                     std::int32_t max = std::numeric_limits<std::int32_t>::max()) const {
        if (value < 0)
            Refuse(path, "must not be negative (found " + std::to_string(value) + ")");
        AtMost(path, value, max);
    }
    // Both ends are included: 1 and max pass, 0 and max + 1 are refused.
    void AtLeastOne(const std::string& path, std::int32_t value, std::int32_t max) const {
        if (value < 1)
            Refuse(path, "must be at least 1 (found " + std::to_string(value) + ")");
        AtMost(path, value, max);
    }
    // The finite test is needed besides the comparison, because NaN <= 0 is false and would let
    // NaN through. It also catches the infinity that SchemaValue::Float returns for numbers too
    // large for a float.
    void Positive(const std::string& path, float value, float max) const {
        if (!std::isfinite(value) || value <= 0.f)
            Refuse(path, "must be a positive finite number (found " + Number(value) + ")");
        AtMost(path, value, max);
    }
    // The float counterpart of the integer overload, chosen by the argument type. Zero passes
    // here, unlike in Positive.
    void NotNegative(const std::string& path, float value, float max) const {
        if (!std::isfinite(value) || value < 0.f)
            Refuse(path, "must be a finite number, not negative (found " + Number(value) + ")");
        AtMost(path, value, max);
    }
    // Works in two steps: a component that is not finite refuses the vector as a whole, while one
    // that is merely too large is reported under its own index, such as "/worker/start/2" for z.
    void Finite(const std::string& path, const glm::vec3& value) const {
        if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z))
            Refuse(path, "must be finite");
        for (int axis = 0; axis < 3; ++axis)
            if (std::abs(value[axis]) > kMaxExtent)
                Refuse(ChildPath(path, static_cast<std::size_t>(axis)),
                       "must lie within +-" + Number(kMaxExtent) + " (found " +
                           Number(value[axis]) + ")");
    }
    // The limit itself is allowed. A NaN would pass this comparison, so the float callers test for
    // finite values first. Both arguments must have the same type, which also picks the matching
    // Number overload.
    template <class T>
    void AtMost(const std::string& path, T value, T max) const {
        if (value > max)
            Refuse(path, "must be at most " + Number(max) + " (found " + Number(value) + ")");
    }
    void Name(const std::string& path, const std::string& name) const {
        if (name.empty())
            Refuse(path, "must not be empty");
        // Hexes are looked up by paths such as "Island/region/name", so a slash inside a name
        // would read as one more level of the tree.
        if (name.find('/') != std::string::npos)
            Refuse(path, "\"" + name + "\" holds a '/', which separates scene path names");
    }

    [[nodiscard]] static std::string Number(std::int32_t value) { return std::to_string(value); }
    [[nodiscard]] static std::string Number(float value) {
        std::array<char, 32> text{};
        // %g gives up to six significant digits without trailing zeros, so 0.5 reads "0.5" rather
        // than the "0.500000" of std::to_string. The longest such text fits well within 32
        // characters.
        std::snprintf(text.data(), text.size(), "%g", static_cast<double>(value));
        return text.data();
    }
};

// Name -> index of the first entry; a second entry of the same name is refused.
template <class T, class Key>
std::unordered_map<std::string, std::size_t> UniqueNames(const Checker& check,
                                                         const std::vector<T>& list,
                                                         const std::string& listPath,
                                                         std::string_view key, Key nameOf) {
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = ChildPath(ChildPath(listPath, i), key);
        const std::string& name = nameOf(list[i]);
        // Tested before the map is touched, so two empty names are reported as empty and not as
        // duplicates.
        check.Name(path, name);
        // emplace leaves the existing entry in place, so the message can point at the first
        // holder. For the names A, B, A the entry at index 2 is refused and index 0 is named.
        if (!index.emplace(name, i).second)
            check.Refuse(path, "\"" + name + "\" is already the name of " +
                                   ChildPath(listPath, index.at(name)));
    }
    return index;
}

// The path is that of the shape object, so a bad height, for example, is reported at "size/1"
// below it. Every axis must be above zero, for a cylinder as well as for a box.
void CheckShape(const Checker& check, const std::string& path, const ShapeData& shape) {
    if (shape.kind != "box" && shape.kind != "cylinder")
        check.Refuse(ChildPath(path, "kind"),
                     "unknown shape kind \"" + shape.kind + "\" (one of box, cylinder)");
    const std::string size = ChildPath(path, "size");
    for (int axis = 0; axis < 3; ++axis)
        check.Positive(ChildPath(size, static_cast<std::size_t>(axis)), shape.size[axis],
                       kMaxLength);
}

void CheckTopValues(const Checker& check) {
    const IslandData& island = check.island;
    check.Positive("/cellSize", island.cellSize, kMaxCellSize);
    // Comes after Positive, so a NaN, zero or negative size has already been refused with a
    // plainer message.
    if (island.cellSize < kMinCellSize)
        check.Refuse("/cellSize", "must be at least " + Checker::Number(kMinCellSize) + " (found " +
                                      Checker::Number(island.cellSize) + ")");
    check.NotNegative("/startCoins", island.startCoins);
    const WorkerData& worker = island.worker;
    // Speed and inventory size are separate lists by level. Each needs at least one entry, but
    // their lengths are not compared, so code that reads both must not assume they match.
    if (worker.speed.empty())
        check.Refuse("/worker/speed", "needs at least one level");
    for (std::size_t i = 0; i < worker.speed.size(); ++i)
        check.Positive(ChildPath("/worker/speed", i), worker.speed[i], kMaxRate);
    if (worker.MaxCountResInventory.empty())
        check.Refuse("/worker/MaxCountResInventory", "needs at least one level");
    for (std::size_t i = 0; i < worker.MaxCountResInventory.size(); ++i)
        check.AtLeastOne(ChildPath("/worker/MaxCountResInventory", i),
                         worker.MaxCountResInventory[i], kMaxCount);
    check.Finite("/worker/start", worker.start);
    check.Positive("/followCamera/startDistance", island.followCamera.startDistance, kMaxLength);
    check.NotNegative("/followCamera/distancePerLevel", island.followCamera.distancePerLevel,
                      kMaxLength);
    check.Positive("/followCamera/smoothSpeed", island.followCamera.smoothSpeed, kMaxRate);
    // These sections are still raw JSON here. A null one passes, and for the others only the outer
    // type is tested; their contents are not looked at.
    const auto reserved = [&](const Json& section, std::string_view key, bool array) {
        if (!section.is_null() && (array ? !section.is_array() : !section.is_object()))
            check.Refuse("/" + std::string(key),
                         array ? "expected an array" : "expected an object");
    };
    reserved(island.tracks, "tracks", true);
    reserved(island.offers, "offers", false);
    reserved(island.store, "store", false);
    reserved(island.ads, "ads", false);
}

void CheckUpgradeTables(const Checker& check) {
    const auto& tables = check.island.upgradeTables;
    // Called only for its refusals of empty, slashed and repeated names; the index it returns is
    // not needed here.
    static_cast<void>(
        UniqueNames(check, tables, "/upgradeTables", "name",
                    [](const UpgradeTableData& t) -> const std::string& { return t.name; }));
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const std::string levelsPath = ChildPath(ChildPath("/upgradeTables", t), "levels");
        if (tables[t].levels.empty())
            check.Refuse(levelsPath, "needs at least one level (level 0 is the raised building)");
        for (std::size_t l = 0; l < tables[t].levels.size(); ++l) {
            const UpgradeLevelData& level = tables[t].levels[l];
            const std::string path = ChildPath(levelsPath, l);
            check.NotNegative(ChildPath(path, "costPurchase"), level.costPurchase);
            // Zero marks a time the level does not use; a generator's own time is checked on
            // the hexes that read it.
            check.NotNegative(ChildPath(path, "timeConverting"), level.timeConverting, kMaxSeconds);
            check.NotNegative(ChildPath(path, "timeMining"), level.timeMining, kMaxSeconds);
            check.NotNegative(ChildPath(path, "timeAutoMining"), level.timeAutoMining, kMaxSeconds);
            // The one time here that must be above zero; the three times before it may be zero.
            check.Positive(ChildPath(path, "timeTransferResource"), level.timeTransferResource,
                           kMaxSeconds);
            check.NotNegative(ChildPath(path, "maxResForCar"), level.maxResForCar, kMaxCount);
            check.NotNegative(ChildPath(path, "convertK"), level.convertK, kMaxCount);
            CheckShape(check, ChildPath(path, "shape"), level.shape);
        }
    }
}

void CheckResourcesAndPools(const Checker& check) {
    const IslandData& island = check.island;
    // Kept, unlike the other indexes in this function, because pool members are looked up in it
    // below.
    const auto names =
        UniqueNames(check, island.resources, "/resources", "name",
                    [](const ResourceTemplateData& r) -> const std::string& { return r.name; });
    // Finds the first template for a type, so that a second one for the same type can be refused
    // with the path of the first.
    std::unordered_map<ResourceType, std::size_t> byType;
    for (std::size_t i = 0; i < island.resources.size(); ++i) {
        const std::string path = ChildPath("/resources", i);
        const ResourceTemplateData& resource = island.resources[i];
        // An empty name marks an enum value outside the named ones. It is refused before the
        // messages below print the type's name.
        if (NameOf(resource.type).empty())
            check.Refuse(ChildPath(path, "type"), "not a resource type");
        if (const auto [at, added] = byType.emplace(resource.type, i); !added)
            check.Refuse(ChildPath(path, "type"),
                         "a template for " + std::string(NameOf(resource.type)) +
                             " is already at " + ChildPath("/resources", at->second));
        check.NotNegative(ChildPath(path, "coins"), resource.coins);
    }

    static_cast<void>(
        UniqueNames(check, island.poolGroups, "/poolGroups", "name",
                    [](const PoolGroupData& g) -> const std::string& { return g.name; }));
    // Maps a member to the path where it was first listed. It spans all groups, so a repeat is
    // refused both within one group and across two.
    std::unordered_map<std::string, std::string> pooledIn;
    for (std::size_t g = 0; g < island.poolGroups.size(); ++g) {
        const PoolGroupData& group = island.poolGroups[g];
        const std::string path = ChildPath("/poolGroups", g);
        check.NotNegative(ChildPath(path, "initialCount"), group.initialCount, kMaxCount);
        if (group.members.empty())
            check.Refuse(ChildPath(path, "members"), "needs at least one member");
        for (std::size_t m = 0; m < group.members.size(); ++m) {
            const std::string& member = group.members[m];
            const std::string memberPath = ChildPath(ChildPath(path, "members"), m);
            // The floating text is the one member allowed without a resource template, though it
            // too may be pooled only once.
            if (member != kFloatingTextMember && !names.contains(member))
                check.Refuse(memberPath, "names no resource template: \"" + member + "\"");
            if (const auto [at, added] = pooledIn.emplace(member, memberPath); !added)
                check.Refuse(memberPath, "\"" + member + "\" is already pooled at " + at->second);
        }
    }
    // The reverse of the member check, possible only after all groups have been read. Together
    // they leave each resource in exactly one pool group.
    for (std::size_t i = 0; i < island.resources.size(); ++i)
        if (!pooledIn.contains(island.resources[i].name))
            check.Refuse(ChildPath("/resources", i),
                         "\"" + island.resources[i].name + "\" is in no pool group");
}

void CheckBuildings(const Checker& check) {
    const IslandData& island = check.island;
    for (std::size_t i = 0; i < island.buildings.size(); ++i) {
        const BuildingTemplateData& building = island.buildings[i];
        const std::string path = ChildPath("/buildings", i);
        // Only the form of the name is checked; two templates may share one, since hexes find
        // their template by hex type and build type.
        check.Name(ChildPath(path, "name"), building.name);
        // The none value has a name of its own, so it needs a separate test beside the empty-name
        // one.
        if (building.hexType == HexType::none || NameOf(building.hexType).empty())
            check.Refuse(ChildPath(path, "hexType"),
                         "a building template needs a hex type other than none");
        if (building.buildType == BuildType::none || NameOf(building.buildType).empty())
            check.Refuse(ChildPath(path, "buildType"),
                         "a building template needs a build type other than none");
        // Compares the pair of types with the earlier entries only, so the later of two equal
        // templates is the one reported.
        for (std::size_t j = 0; j < i; ++j)
            if (island.buildings[j].hexType == building.hexType &&
                island.buildings[j].buildType == building.buildType)
                check.Refuse(
                    path, "a second template for " + std::string(NameOf(building.hexType)) + " " +
                              std::string(NameOf(building.buildType)) +
                              " would never be used (first at " + ChildPath("/buildings", j) + ")");
        // Only a generator's product is checked; for other build types the produces value is
        // ignored here.
        if (building.buildType == BuildType::Generator &&
            std::none_of(
                island.resources.begin(), island.resources.end(),
                [&](const ResourceTemplateData& r) { return r.type == building.produces; }))
            check.Refuse(ChildPath(path, "produces"),
                         "no resource template for " + std::string(NameOf(building.produces)));
        CheckShape(check, ChildPath(path, "site"), building.site);
    }
}

void CheckRegions(const Checker& check) {
    const IslandData& island = check.island;
    // All names are gathered before successors are looked up, so a region may name one that comes
    // later in the list.
    const auto names =
        UniqueNames(check, island.regions, "/regions", "name",
                    [](const RegionData& r) -> const std::string& { return r.name; });
    for (std::size_t i = 0; i < island.regions.size(); ++i) {
        const RegionData& region = island.regions[i];
        const std::string path = ChildPath("/regions", i);
        check.Finite(ChildPath(path, "cameraPoint"), region.cameraPoint);
        for (std::size_t s = 0; s < region.successors.size(); ++s)
            if (!names.contains(region.successors[s]))
                check.Refuse(ChildPath(ChildPath(path, "successors"), s),
                             "names no region: \"" + region.successors[s] + "\"");
    }
}

void CheckRegionsCanOpen(const Checker& check) {
    const IslandData& island = check.island;
    std::unordered_set<std::string> withHexes;
    // Hexes outside every region add an empty name. It matches no region, because CheckRegions has
    // already refused empty region names.
    for (const HexData& hex : island.hexes)
        withHexes.insert(hex.region);
    for (std::size_t i = 0; i < island.regions.size(); ++i)
        if (!withHexes.contains(island.regions[i].name))
            check.Refuse(ChildPath("/regions", i),
                         "region \"" + island.regions[i].name + "\" has no hexes");
    // none_of is true for an empty list, so an island with no regions at all is refused here too.
    if (std::none_of(island.regions.begin(), island.regions.end(),
                     [](const RegionData& r) { return r.opened; }))
        check.Refuse("/regions", "no region is opened from the start");
}

// Packs q into the upper 32 bits and r into the lower, so different pairs get different keys. The
// cast to uint32 stops a negative r from spreading its sign bits over q: q = 1, r = -1 gives
// 4294967296 + 4294967295 = 8589934591.
[[nodiscard]] std::int64_t CoordinateKey(int q, int r) {
    return (static_cast<std::int64_t>(q) << 32) ^ static_cast<std::uint32_t>(r);
}

// Before the names, which default to the coordinates.
void CheckCoordinates(const Checker& check) {
    std::unordered_map<std::int64_t, std::size_t> cells;
    const auto& hexes = check.island.hexes;
    for (std::size_t i = 0; i < hexes.size(); ++i) {
        const HexData& hex = hexes[i];
        const std::string path = ChildPath("/hexes", i);
        // The limit itself is allowed, so 10000 passes and 10001 does not. When both coordinates
        // are out of range, the path names q.
        if (std::abs(hex.q) > kMaxCoordinate || std::abs(hex.r) > kMaxCoordinate)
            check.Refuse(ChildPath(path, std::abs(hex.q) > kMaxCoordinate ? "q" : "r"),
                         "coordinates lie beyond +-" + std::to_string(kMaxCoordinate));
        // The second hex on a cell is the one refused, and the message names the first.
        if (const auto [cell, added] = cells.emplace(CoordinateKey(hex.q, hex.r), i); !added)
            check.Refuse(path, "coordinates (" + std::to_string(hex.q) + ", " +
                                   std::to_string(hex.r) + ") are already taken by " +
                                   ChildPath("/hexes", cell->second));
    }
}

// Checks one hex and stops at its first fault. The enum values come first because later messages
// print their names; then the region, the building, the upgrade table and the level, each step
// using what the previous ones settled.
void CheckHex(const Checker& check, std::size_t i, const std::unordered_set<std::string>& regions,
              const std::unordered_map<std::string, const UpgradeTableData*>& tables) {
    const IslandData& island = check.island;
    const HexData& hex = island.hexes[i];
    const std::string path = ChildPath("/hexes", i);
    const auto at = [&](std::string_view key) { return ChildPath(path, key); };
    if (NameOf(hex.hexType).empty())
        check.Refuse(at("hexType"), "not a hex type");
    if (NameOf(hex.buildType).empty())
        check.Refuse(at("buildType"), "not a build type");
    if (NameOf(hex.hexState).empty())
        check.Refuse(at("hexState"), "not a hex state");
    check.Positive(at("timePurchase"), hex.timePurchase, kMaxSeconds);
    check.NotNegative(at("costPurchase"), hex.costPurchase);
    check.NotNegative(at("costBuildPurchase"), hex.costBuildPurchase);

    // Three cases: a hex with no region must be inert, a named region must exist, and an inert hex
    // inside a region must already be bought. With hexType none and a region "A", for example, the
    // hex passes only if its hexState counts as bought.
    if (hex.region.empty()) {
        if (hex.hexType != HexType::none)
            check.Refuse(at("hexType"),
                         "a hex outside every region is inert and must have hexType none");
    } else if (!regions.contains(hex.region)) {
        check.Refuse(at("region"), "names no region: \"" + hex.region + "\"");
    } else if (hex.hexType == HexType::none && !IsBought(hex.hexState)) {
        check.Refuse(at("hexType"),
                     "an inert hex that is not bought from the start keeps "
                     "region \"" +
                         hex.region + "\" from ever completing");
    }

    // The template must match both types at once. A hex with build type none skips this block and
    // may leave its upgrade table out, but a table it does name is still looked up below.
    if (hex.buildType != BuildType::none) {
        if (std::none_of(island.buildings.begin(), island.buildings.end(),
                         [&](const BuildingTemplateData& b) {
                             return b.hexType == hex.hexType && b.buildType == hex.buildType;
                         }))
            check.Refuse(at("buildType"), "no building template for " +
                                              std::string(NameOf(hex.hexType)) + " " +
                                              std::string(NameOf(hex.buildType)));
        if (hex.upgrades.empty())
            check.Refuse(at("upgrades"), "a hex with a building needs an upgrade table");
    }
    // Stays null when the hex names no table, which the level checks below allow for.
    const UpgradeTableData* table = nullptr;
    if (!hex.upgrades.empty()) {
        const auto found = tables.find(hex.upgrades);
        if (found == tables.end())
            check.Refuse(at("upgrades"), "names no upgrade table: \"" + hex.upgrades + "\"");
        table = found->second;
    }
    // A hex without a table counts as having a single level, so only currentLevel 0 is valid. A
    // table of three levels allows 0 to 2.
    const auto levelCount = static_cast<std::int32_t>(table ? table->levels.size() : 1);
    if (hex.currentLevel < 0 || hex.currentLevel >= levelCount)
        check.Refuse(at("currentLevel"), "level " + std::to_string(hex.currentLevel) +
                                             " is not in its table of " +
                                             std::to_string(levelCount) + " levels");
    // Must follow the range check above, which makes currentLevel a valid index. The negated
    // comparison refuses NaN along with zero and negative times, and matters because hexes are
    // checked even when their table was found faulty.
    if (table && hex.buildType == BuildType::Generator &&
        !(table->levels[static_cast<std::size_t>(hex.currentLevel)].timeAutoMining > 0.f))
        check.Refuse(at("upgrades"), "table \"" + table->name + "\" gives level " +
                                         std::to_string(hex.currentLevel) +
                                         " no timeAutoMining for this generator");
}

// Each hex on its own, so a designer sees every faulty one.
void CheckHexes(const Checker& check, IslandProblems& problems) {
    const IslandData& island = check.island;
    // Collected first so that two hexes on one cell are reported as such ahead of the name clash
    // that their default names would cause.
    problems.Collect([&] { CheckCoordinates(check); });
    problems.Collect([&] {
        static_cast<void>(
            UniqueNames(check, island.hexes, "/hexes", "name",
                        [](const HexData& h) -> const std::string& { return h.name; }));
    });
    // Filled directly instead of through UniqueNames, which would throw on a repeated region and
    // so keep the hexes from being checked. The repeat itself is reported by CheckRegions.
    std::unordered_set<std::string> regions;
    for (const RegionData& region : island.regions)
        regions.insert(region.name);
    std::unordered_map<std::string, const UpgradeTableData*> tables;
    // The pointers lead into island.upgradeTables, which stays unchanged while they are in use.
    // With a repeated name, emplace keeps the first table.
    for (const UpgradeTableData& table : island.upgradeTables)
        tables.emplace(table.name, &table);

    for (std::size_t i = 0; i < island.hexes.size(); ++i)
        problems.Collect([&] { CheckHex(check, i, regions, tables); });
}

}  // namespace

// The groups run in the order their problems should be reported, and ValidateIsland depends on it
// by throwing the first. An empty result means that every group ran and found nothing.
std::vector<IslandFileError> FindIslandProblems(const IslandData& island) {
    const Checker check(island);
    IslandProblems problems;
    problems.Collect([&] { CheckTopValues(check); });
    problems.Collect([&] { CheckUpgradeTables(check); });
    problems.Collect([&] { CheckResourcesAndPools(check); });
    problems.Collect([&] { CheckBuildings(check); });
    problems.Collect([&] { CheckRegions(check); });
    CheckHexes(check, problems);
    // These read what the checks above vouch for.
    if (problems.empty())
        problems.Collect([&] {
            // These four share one Collect, so a failure in one leaves the rest for the next run.
            // Whether each hex can be bought comes last, once every region is known to have hexes
            // and at least one region starts open.
            CheckRegionsCanOpen(check);
            CheckKits(island);
            CheckProps(island);
            CheckEveryHexCanBeBought(island);
        });
    return problems.Take();
}

void ValidateIsland(const IslandData& island) {
    // Only the first problem is thrown, as a copy, since the list ends with this statement.
    // Callers that want the whole list use FindIslandProblems instead.
    if (std::vector<IslandFileError> problems = FindIslandProblems(island); !problems.empty())
        throw problems.front();
}

}  // namespace hexisle
