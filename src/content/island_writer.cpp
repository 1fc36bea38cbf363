// Writing IslandData with the keys and enumeration names the loader reads.
#include "content/island_writer.hpp"

#include "content/island_names.hpp"

namespace hexisle {
namespace {

// Builds the island's Json document from IslandData. IslandToJson lays down the fixed part in one
// go, calling a small writer for each struct, while ListOf runs such a writer over a whole list
// and keeps its order. Sections that may be absent are added afterwards, and only when they hold
// something. The writers share no state and return fresh values, so a new field needs a change
// only in the writer of its struct.
Json Vec3(const glm::vec3& value) {
    return Json::array({value.x, value.y, value.z});
}

Json Shape(const ShapeData& shape) {
    return {{"kind", shape.kind}, {"size", Vec3(shape.size)}};
}

// Takes any enumeration that NameOf accepts and copies the name into a string, so the document
// owns its text.
Json Name(auto value) {
    return std::string(NameOf(value));
}

Json Region(const RegionData& region) {
    Json written = {{"name", region.name}};
    // An empty title gets no key at all, whereas opened and successors are written even when false
    // or empty.
    if (!region.title.empty())
        written["title"] = region.title;
    written["opened"] = region.opened;
    written["successors"] = region.successors;
    written["cameraPoint"] = Vec3(region.cameraPoint);
    return written;
}

Json Hex(const HexData& hex) {
    return {{"name", hex.name},
            {"q", hex.q},
            {"r", hex.r},
            {"region", hex.region},
            {"hexType", Name(hex.hexType)},
            {"buildType", Name(hex.buildType)},
            {"timePurchase", hex.timePurchase},
            {"costPurchase", hex.costPurchase},
            {"costBuildPurchase", hex.costBuildPurchase},
            {"hexState", Name(hex.hexState)},
            {"upgrades", hex.upgrades},
            {"currentLevel", hex.currentLevel}};
}

Json UpgradeTable(const UpgradeTableData& table) {
    // Starts as an explicit array, so a table without levels is written as [] and each level's
    // index is its place in the table.
    Json levels = Json::array();
    for (const UpgradeLevelData& level : table.levels)
        levels.push_back({{"costPurchase", level.costPurchase},
                          {"timeConverting", level.timeConverting},
                          {"timeMining", level.timeMining},
                          {"timeAutoMining", level.timeAutoMining},
                          {"timeTransferResource", level.timeTransferResource},
                          {"maxResForCar", level.maxResForCar},
                          {"convertK", level.convertK},
                          {"shape", Shape(level.shape)}});
    return {{"name", table.name}, {"levels", std::move(levels)}};
}

Json Building(const BuildingTemplateData& building) {
    return {{"name", building.name},
            {"hexType", Name(building.hexType)},
            {"buildType", Name(building.buildType)},
            {"produces", Name(building.produces)},
            {"accepts", Name(building.accepts)},
            {"site", Shape(building.site)}};
}

Json Resource(const ResourceTemplateData& resource) {
    return {{"type", Name(resource.type)}, {"name", resource.name}, {"coins", resource.coins}};
}

Json PoolGroup(const PoolGroupData& group) {
    return {{"name", group.name},
            {"initialCount", group.initialCount},
            {"isLimited", group.isLimited},
            {"members", group.members}};
}

Json Kit(const KitData& kit) {
    // Both cells are written as [q, r] pairs: a kit for hex (2, -1) lying on (1, 0) becomes
    // {"for": [2, -1], "on": [1, 0]}.
    return {{"for", Json::array({kit.q, kit.r})}, {"on", Json::array({kit.onQ, kit.onR})}};
}

Json Prop(const PlacedPropData& prop) {
    return {{"ind", prop.ind}, {"at", Json::array({prop.q, prop.r})}, {"angle", prop.angle}};
}

// T is deduced from the list and from the writer alike, so pairing a list with the writer of
// another struct does not compile.
template <class T>
Json ListOf(const std::vector<T>& items, Json (*write)(const T&)) {
    Json list = Json::array();
    for (const T& item : items)
        list.push_back(write(item));
    return list;
}

}  // namespace

Json IslandToJson(const IslandData& island) {
    Json document = {
        {"formatVersion", 1},
        {"cellSize", island.cellSize},
        {"startCoins", island.startCoins},
        {"worker",
         {{"speed", island.worker.speed},
          {"MaxCountResInventory", island.worker.MaxCountResInventory},
          {"start", Vec3(island.worker.start)}}},
        {"followCamera",
         {{"startDistance", island.followCamera.startDistance},
          {"distancePerLevel", island.followCamera.distancePerLevel},
          {"smoothSpeed", island.followCamera.smoothSpeed}}},
        {"resources", ListOf(island.resources, &Resource)},
        {"poolGroups", ListOf(island.poolGroups, &PoolGroup)},
        {"buildings", ListOf(island.buildings, &Building)},
        {"upgradeTables", ListOf(island.upgradeTables, &UpgradeTable)},
        {"regions", ListOf(island.regions, &Region)},
        {"hexes", ListOf(island.hexes, &Hex)},
    };
    // These sections are kept as Json already and are copied through unchanged. The loop holds
    // pointers, so a section is copied only when it goes into the document, and a null one leaves
    // no key behind.
    for (const auto& [key, section] :
         {std::pair<const char*, const Json*>{"tracks", &island.tracks},
          {"offers", &island.offers},
          {"store", &island.store},
          {"ads", &island.ads}})
        if (!section->is_null())
            document[key] = *section;
    // Without kits the key is left out instead of being written as an empty list.
    if (!island.kits.empty())
        document["kits"] = ListOf(island.kits, &Kit);
    // The placed props go out together with the propRef they belong to; when that is empty there
    // is no props section.
    if (!island.propRef.empty())
        document["props"] = {{"propRef", island.propRef}, {"placed", ListOf(island.props, &Prop)}};
    return document;
}

}  // namespace hexisle
