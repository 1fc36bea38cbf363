// Reading the island file: text to JSON, JSON to IslandData through the schema, then the checks
// every island passes.
#include "content/island_loader.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "content/duplicate_json_keys.hpp"
#include "content/island_limits.hpp"
#include "content/island_problems.hpp"
#include "content/island_schema.hpp"
#include "content/island_validation.hpp"
#include "content/kit_section.hpp"
#include "content/offer_section.hpp"
#include "content/prop_section.hpp"
#include "content/store_section.hpp"
#include "content/track_data.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle {
namespace {

// Turns an island file into checked IslandData through a chain of entry points: LoadIslandFile
// reads the bytes, ParseIslandText makes a JSON document, and ParseIsland hands it to CheckIsland.
// There ReadIsland walks the document through one small reader per kind of object, each starting
// from the struct's defaults and overwriting what the file gives. A bad value leaves a reader as a
// thrown IslandFileError, which CheckIsland collects and ParseIsland throws again. Defaults that
// depend on hexes, namely camera points and the worker's start, are filled in last.
constexpr std::string_view kAssetsDirVariable = "HEXISLE_ASSETS_DIR";
// Beside an installed program's bin/ folder.
constexpr std::string_view kInstalledAssetsDir = "share/hexisle";
// Joined to whichever folder DefaultIslandPath settles on, so the three places it considers share
// one file name.
constexpr std::string_view kIslandFileName = "island.json";
// Far above any island a designer writes; a runaway file is refused before it is parsed.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} * 1024 * 1024;
// The schema nests a few levels; reserved sections get room of their own.
constexpr int kMaxDepth = 32;
// A file may leave the version out; one that states it must match this number exactly, so raising
// it refuses files that still say 1.
constexpr std::int32_t kFormatVersion = 1;

// Overlays the written keys on `defaults`, so a shape giving just a size keeps the default kind. A
// building passes its own site as the default, an upgrade level a plain ShapeData.
[[nodiscard]] ShapeData ReadShape(const SchemaValue& value, const ShapeData& defaults) {
    SchemaObject object = value.Object();
    ShapeData shape = defaults;
    object.ReadOptional("kind", shape.kind, [](const SchemaValue& v) { return v.String(); });
    object.ReadOptional("size", shape.size, [](const SchemaValue& v) { return v.Vec3(); });
    // Takes no list of keys, so it has to follow the last read of the object. A new key must be
    // read above this call, here and in the other readers.
    object.RefuseUnknownKeys();
    return shape;
}

// Carries whether the file gave a camera point, because a written [0, 0, 0] could not be told from
// a missing one by value. The default needs the hexes, which are read after the regions.
struct RegionRead {
    RegionData region;
    bool hasCameraPoint = false;
};

// Successors stay plain names at this stage; whether each names a real region is not looked at
// here.
[[nodiscard]] RegionRead ReadRegion(const SchemaValue& value) {
    SchemaObject object = value.Object();
    RegionRead read;
    RegionData& region = read.region;
    region.name = object.Required("name").String();
    object.ReadOptional("title", region.title, [](const SchemaValue& v) { return v.String(); });
    object.ReadOptional("opened", region.opened, [](const SchemaValue& v) { return v.Bool(); });
    object.ReadOptional("successors", region.successors,
                        [](const SchemaValue& v) { return v.ArrayOf(&SchemaValue::String); });
    if (const std::optional<SchemaValue> point = object.Optional("cameraPoint")) {
        region.cameraPoint = point->Vec3();
        read.hasCameraPoint = true;
    }
    object.RefuseUnknownKeys();
    return read;
}

// Negative coordinates keep their sign: q = -1 and r = 2 give "Hex_-1_2".
[[nodiscard]] std::string NameFromCoordinates(int q, int r) {
    return "Hex_" + std::to_string(q) + "_" + std::to_string(r);
}

// The coordinates are read first because the default name is built from them; a "name" key then
// replaces it. An absent region keeps HexData's default, and `upgrades` is held as a table name,
// not resolved here.
[[nodiscard]] HexData ReadHex(const SchemaValue& value) {
    SchemaObject object = value.Object();
    HexData hex;
    hex.q = object.Required("q").Int();
    hex.r = object.Required("r").Int();
    hex.name = NameFromCoordinates(hex.q, hex.r);
    const auto asInt = [](const SchemaValue& v) { return v.Int(); };
    const auto asFloat = [](const SchemaValue& v) { return v.Float(); };
    const auto asString = [](const SchemaValue& v) { return v.String(); };
    object.ReadOptional("name", hex.name, asString);
    object.ReadOptional("region", hex.region, asString);
    object.ReadOptional("hexType", hex.hexType,
                        [](const SchemaValue& v) { return v.Enum<HexType>(); });
    object.ReadOptional("buildType", hex.buildType,
                        [](const SchemaValue& v) { return v.Enum<BuildType>(); });
    object.ReadOptional("timePurchase", hex.timePurchase, asFloat);
    object.ReadOptional("costPurchase", hex.costPurchase, asInt);
    object.ReadOptional("costBuildPurchase", hex.costBuildPurchase, asInt);
    object.ReadOptional("hexState", hex.hexState,
                        [](const SchemaValue& v) { return v.Enum<HexState>(); });
    object.ReadOptional("upgrades", hex.upgrades, asString);
    object.ReadOptional("currentLevel", hex.currentLevel, asInt);
    object.RefuseUnknownKeys();
    return hex;
}

// Every key is optional, so an empty object is a valid level made of UpgradeLevelData's defaults.
[[nodiscard]] UpgradeLevelData ReadUpgradeLevel(const SchemaValue& value) {
    SchemaObject object = value.Object();
    UpgradeLevelData level;
    const auto asInt = [](const SchemaValue& v) { return v.Int(); };
    const auto asFloat = [](const SchemaValue& v) { return v.Float(); };
    object.ReadOptional("costPurchase", level.costPurchase, asInt);
    object.ReadOptional("timeConverting", level.timeConverting, asFloat);
    object.ReadOptional("timeMining", level.timeMining, asFloat);
    object.ReadOptional("timeAutoMining", level.timeAutoMining, asFloat);
    object.ReadOptional("timeTransferResource", level.timeTransferResource, asFloat);
    object.ReadOptional("maxResForCar", level.maxResForCar, asInt);
    object.ReadOptional("convertK", level.convertK, asInt);
    object.ReadOptional("shape", level.shape,
                        [](const SchemaValue& v) { return ReadShape(v, ShapeData{}); });
    object.RefuseUnknownKeys();
    return level;
}

// Levels keep the order of the file. The "levels" key must be there, but an empty array gets
// through this reader.
[[nodiscard]] UpgradeTableData ReadUpgradeTable(const SchemaValue& value) {
    SchemaObject object = value.Object();
    UpgradeTableData table;
    table.name = object.Required("name").String();
    for (const SchemaValue& level : object.Required("levels").Array())
        table.levels.push_back(ReadUpgradeLevel(level));
    object.RefuseUnknownKeys();
    return table;
}

// Name, hex type and build type are required; the resources and the site fall back to the
// template's defaults.
[[nodiscard]] BuildingTemplateData ReadBuilding(const SchemaValue& value) {
    SchemaObject object = value.Object();
    BuildingTemplateData building;
    building.name = object.Required("name").String();
    building.hexType = object.Required("hexType").Enum<HexType>();
    building.buildType = object.Required("buildType").Enum<BuildType>();
    object.ReadOptional("produces", building.produces,
                        [](const SchemaValue& v) { return v.Enum<ResourceType>(); });
    object.ReadOptional("accepts", building.accepts,
                        [](const SchemaValue& v) { return v.Enum<ResourceType>(); });
    // Copied before the read so that the lambda starts from the untouched default site and not
    // from the field being filled.
    const ShapeData siteDefaults = building.site;
    object.ReadOptional("site", building.site,
                        [&](const SchemaValue& v) { return ReadShape(v, siteDefaults); });
    object.RefuseUnknownKeys();
    return building;
}

// The name starts as the type's own spelling, so {"type": "Gold_Ore", "coins": 5} is named
// "Gold_Ore" unless a "name" key replaces it. That is why the type must be read before the name.
[[nodiscard]] ResourceTemplateData ReadResource(const SchemaValue& value) {
    SchemaObject object = value.Object();
    ResourceTemplateData resource;
    resource.type = object.Required("type").Enum<ResourceType>();
    resource.name = std::string(NameOf(resource.type));
    object.ReadOptional("name", resource.name, [](const SchemaValue& v) { return v.String(); });
    resource.coins = object.Required("coins").Int();
    object.RefuseUnknownKeys();
    return resource;
}

// Members are kept as strings; matching them to resources is not done here.
[[nodiscard]] PoolGroupData ReadPoolGroup(const SchemaValue& value) {
    SchemaObject object = value.Object();
    PoolGroupData group;
    group.name = object.Required("name").String();
    object.ReadOptional("initialCount", group.initialCount,
                        [](const SchemaValue& v) { return v.Int(); });
    object.ReadOptional("isLimited", group.isLimited,
                        [](const SchemaValue& v) { return v.Bool(); });
    group.members = object.Required("members").ArrayOf(&SchemaValue::String);
    object.RefuseUnknownKeys();
    return group;
}

// The same device as RegionRead: the flag lets ReadIsland work out a start point from the hexes
// when the file gives none.
struct WorkerRead {
    WorkerData worker;
    bool hasStart = false;
};

// Both lists are required, but their lengths are not compared here.
[[nodiscard]] WorkerRead ReadWorker(const SchemaValue& value) {
    SchemaObject object = value.Object();
    WorkerRead read;
    read.worker.speed = object.Required("speed").ArrayOf(&SchemaValue::Float);
    read.worker.MaxCountResInventory =
        object.Required("MaxCountResInventory").ArrayOf(&SchemaValue::Int);
    if (const std::optional<SchemaValue> start = object.Optional("start")) {
        read.worker.start = start->Vec3();
        read.hasStart = true;
    }
    object.RefuseUnknownKeys();
    return read;
}

// All three keys are optional, so an empty section equals leaving it out.
[[nodiscard]] FollowCameraData ReadFollowCamera(const SchemaValue& value) {
    SchemaObject object = value.Object();
    FollowCameraData camera;
    const auto asFloat = [](const SchemaValue& v) { return v.Float(); };
    object.ReadOptional("startDistance", camera.startDistance, asFloat);
    object.ReadOptional("distancePerLevel", camera.distancePerLevel, asFloat);
    object.ReadOptional("smoothSpeed", camera.smoothSpeed, asFloat);
    object.RefuseUnknownKeys();
    return camera;
}

// Reserved sections are kept as written once their outer type is right.
[[nodiscard]] Json ReadReserved(SchemaObject& object, std::string_view key, bool array) {
    const std::optional<SchemaValue> value = object.Optional(key);
    // A missing section is not an error; it becomes a default-built Json.
    if (!value)
        return Json();
    // Array() and Object() are called for the refusal they make on a wrong type, and their results
    // are dropped.
    if (array)
        static_cast<void>(value->Array());
    else
        static_cast<void>(value->Object());
    return value->json();
}

// A region without its own camera point is shown at the middle of its hexes.
[[nodiscard]] glm::vec3 RegionCentre(const IslandData& island, const std::string& region) {
    glm::vec3 sum{0.f};
    int count = 0;
    for (const HexData& hex : island.hexes) {
        // Regions are matched by name, so each call scans all hexes; ReadIsland calls this just
        // for regions without a camera point.
        if (hex.region != region)
            continue;
        sum += HexCellCentre(hex.q, hex.r, island.cellSize);
        ++count;
    }
    // The guard avoids dividing by zero: a region with no hexes gets the origin. Two cells centred
    // at x = 0 and x = 4 give x = 2.
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

// The worker starts on the first hex that is bought from the start.
[[nodiscard]] glm::vec3 StartPoint(const IslandData& island) {
    // Order in the file decides when several hexes qualify. Inert hexes, those with an empty
    // region, are passed over even if their state counts as bought.
    for (const HexData& hex : island.hexes)
        if (!hex.region.empty() && IsBought(hex.hexState))
            return HexCellCentre(hex.q, hex.r, island.cellSize);
    // With no bought hex the worker's start is the origin.
    return glm::vec3{0.f};
}

// Reads a required array element by element with a plain function, from which T is deduced. The
// first element that is refused ends the whole read, since the exception passes through.
template <class T>
[[nodiscard]] std::vector<T> ReadList(SchemaObject& object, std::string_view key,
                                      T (*read)(const SchemaValue&)) {
    std::vector<T> list;
    for (const SchemaValue& element : object.Required(key).Array())
        list.push_back(read(element));
    return list;
}

// For problems of the file as a whole, hence the path "/". Being [[noreturn]], it lets callers use
// a value straight after the check that guards it.
[[noreturn]] void RefuseFile(const std::filesystem::path& file, const std::string& problem) {
    throw IslandFileError(file.string(), "/", problem);
}

// The schema's part: stops at the first value it cannot read.
IslandData ReadIsland(const Json& document, const std::string& source) {
    SchemaObject top = SchemaValue(document, "", source).Object();
    IslandData island;
    island.source = source;
    // Checked before the other values, so a file of another format is refused for its version and
    // not for some key that differs.
    if (const std::optional<SchemaValue> version = top.Optional("formatVersion");
        version && version->Int() != kFormatVersion)
        version->Refuse("unsupported format version (this game reads " +
                        std::to_string(kFormatVersion) + ")");
    top.ReadOptional("cellSize", island.cellSize, [](const SchemaValue& v) { return v.Float(); });
    top.ReadOptional("startCoins", island.startCoins, [](const SchemaValue& v) { return v.Int(); });

    // Runs parallel to island.regions: both grow once per element, so index i means the same
    // region in each.
    std::vector<bool> hasCameraPoint;
    for (const SchemaValue& element : top.Required("regions").Array()) {
        RegionRead read = ReadRegion(element);
        island.regions.push_back(std::move(read.region));
        hasCameraPoint.push_back(read.hasCameraPoint);
    }
    // Counts the elements before any HexData is built. Exactly 100000 pass and 100001 are refused.
    // A value that is not an array skips this test and is left to ReadList, whose Array() call
    // deals with the type.
    if (const SchemaValue hexes = top.Required("hexes");
        hexes.json().is_array() && hexes.json().size() > island_limits::kMaxHexes)
        hexes.Refuse("an island holds at most " + std::to_string(island_limits::kMaxHexes) +
                     " hexes (found " + std::to_string(hexes.json().size()) + ")");
    island.hexes = ReadList(top, "hexes", &ReadHex);
    island.upgradeTables = ReadList(top, "upgradeTables", &ReadUpgradeTable);
    island.buildings = ReadList(top, "buildings", &ReadBuilding);
    island.resources = ReadList(top, "resources", &ReadResource);
    island.poolGroups = ReadList(top, "poolGroups", &ReadPoolGroup);
    // Held apart from the island until the hexes are known to be read, because its hasStart flag
    // is needed further down.
    WorkerRead worker = ReadWorker(top.Required("worker"));
    island.worker = std::move(worker.worker);
    top.ReadOptional("followCamera", island.followCamera, &ReadFollowCamera);
    island.tracks = ReadReserved(top, "tracks", true);
    island.offers = ReadReserved(top, "offers", false);
    island.store = ReadReserved(top, "store", false);
    island.ads = ReadReserved(top, "ads", false);
    if (const std::optional<SchemaValue> kits = top.Optional("kits"))
        island.kits = ReadKits(*kits);
    if (const std::optional<SchemaValue> props = top.Optional("props"))
        ReadPropSection(*props, island);
    // Nothing is stored in the island; the section is read just so that a mistake in it can refuse
    // the file.
    if (const std::optional<SchemaValue> saveMap = top.Optional("saveMap"))
        ReadSaveMapSection(*saveMap);
    top.RefuseUnknownKeys();

    // Has to wait until the hexes and cellSize are in place, since the centre is computed from
    // both.
    for (std::size_t i = 0; i < island.regions.size(); ++i)
        if (!hasCameraPoint[i])
            island.regions[i].cameraPoint = RegionCentre(island, island.regions[i].name);
    if (!worker.hasStart)
        island.worker.start = StartPoint(island);
    return island;
}

}  // namespace

// Works in stages, each relying on the one before: the schema, then the island's own problems,
// then the sections kept as JSON. A later stage is skipped once an earlier one finds something.
IslandCheck CheckIsland(const Json& document, const std::string& source) {
    IslandProblems problems;
    IslandData island;
    // On a refusal the assignment does not happen and `island` stays default-built, which is why
    // the next stage must not run on it.
    problems.Collect([&] { island = ReadIsland(document, source); });
    if (problems.empty())
        problems.Add(FindIslandProblems(island));
    if (problems.empty()) {
        // Three separate Collect calls, so a mistake in the tracks does not hide one in the store
        // or the offers. Each adds at most one problem.
        problems.Collect([&] { static_cast<void>(ReadTracks(island)); });
        problems.Collect([&] { static_cast<void>(ReadStoreSection(island)); });
        problems.Collect([&] { static_cast<void>(ReadOfferSection(island)); });
    }
    IslandCheck result;
    result.problems = problems.Take();
    // Tests the list in `result`, as Take has moved it out of `problems`. The island is set
    // exactly when the list is empty, and ParseIsland depends on that.
    if (result.problems.empty())
        result.island = std::move(island);
    return result;
}

IslandData ParseIsland(const Json& document, const std::string& source) {
    IslandCheck checked = CheckIsland(document, source);
    // No island means at least one problem, so front() has an element to throw.
    if (!checked.island)
        throw checked.problems.front();
    return std::move(*checked.island);
}

IslandData LoadIslandFile(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code form reports a missing file through `error` instead of throwing a filesystem
    // exception, so callers still get an IslandFileError.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        RefuseFile(file, "cannot be read: " + error.message());
    // The limit itself is allowed: 67108864 bytes pass, one more is refused before the file is
    // read into memory.
    if (size > kMaxFileBytes)
        RefuseFile(file, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        RefuseFile(file, "cannot be opened");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ParseIslandText(text, file.string());
}

IslandData ParseIslandText(std::string_view text, const std::string& source) {
    std::string parseError;
    // Parsing comes first so that the search for duplicate keys runs on text known to be valid.
    // That search needs the text, because the parsed document holds one value per key.
    const std::optional<Json> document = ParseLimited(text, kMaxDepth, &parseError);
    if (!document)
        RefuseFile(source, "not valid JSON: " + parseError);
    // The parser keeps the last of two like-named keys; a designer meant one of them.
    if (const std::optional<std::string> duplicate = FindDuplicateJsonKey(text))
        throw IslandFileError(source, *duplicate, "key given twice in one object");
    return ParseIsland(*document, source);
}

std::filesystem::path DefaultIslandPath() {
    // An empty variable counts as unset. A set one wins without a look at the disk, so a wrong
    // folder shows up as a load error and not as a silent fallback. The std::string supplies the
    // terminating null that getenv needs.
    if (const char* dir = std::getenv(std::string(kAssetsDirVariable).c_str()); dir && *dir)
        return std::filesystem::path(dir) / kIslandFileName;
    std::error_code error;
    // This link exists on Linux; where it cannot be read, `error` is set and the installed island
    // is skipped.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Two parent steps drop the program's name and its folder: /opt/game/bin/app leads to
        // /opt/game/share/hexisle/island.json.
        std::filesystem::path installed =
            program.parent_path().parent_path() / kInstalledAssetsDir / kIslandFileName;
        if (std::filesystem::is_regular_file(installed, error))
            return installed;
    }
    // HEXISLE_ASSETS_DIR is a macro fixed when the program is built, unlike the environment
    // variable of the same name read above.
    return std::filesystem::path(HEXISLE_ASSETS_DIR) / kIslandFileName;
}

}  // namespace hexisle
