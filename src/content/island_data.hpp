// IslandData: the island as designers describe it in assets/island.json, as plain values. The
// loader fills it (and refuses a file with mistakes); the scene builder and the generator of
// large islands read it. Defaults are those a designer gets for a key left out where it may be.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/json/json.hpp"
#include "world/hex_types.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

struct RegionData {
    std::string name;                     // the key of its stored opening and of its prompts
    std::string title;                    // what its label shows; empty: the name
    std::vector<std::string> successors;  // regions opened when this one is complete
    glm::vec3 cameraPoint{0.f};           // where the region camera looks when it opens
    bool opened = false;                  // open from the first start

    bool operator==(const RegionData&) const = default;
};

// A simple shape standing for a building level; the front-end draws it.
struct ShapeData {
    std::string kind = "box";          // "box" or "cylinder"
    glm::vec3 size{0.6f, 0.8f, 0.6f};  // box extents; a cylinder reads x as radius, y as height

    bool operator==(const ShapeData&) const = default;
};

struct UpgradeLevelData {
    std::int32_t costPurchase = 5;
    float timeConverting = 0.f;
    float timeMining = 0.f;
    float timeAutoMining = 0.f;
    float timeTransferResource = 1.f;
    std::int32_t maxResForCar = 20;
    std::int32_t convertK = 0;
    ShapeData shape;  // the building's look at this level

    bool operator==(const UpgradeLevelData&) const = default;
};

struct UpgradeTableData {
    std::string name;
    std::vector<UpgradeLevelData> levels;  // index = upgrade level

    bool operator==(const UpgradeTableData&) const = default;
};

struct HexData {
    std::string name;  // scene object name; the loader makes one from the coordinates if absent
    int q = 0;         // axial coordinates, pointy-top
    int r = 0;
    std::string region;  // empty: an inert hex outside every region
    HexType hexType = HexType::none;
    BuildType buildType = BuildType::none;
    float timePurchase = 3.f;
    std::int32_t costPurchase = 5;
    std::int32_t costBuildPurchase = 5;
    HexState hexState = HexState::Hided;
    std::string upgrades;           // name of an upgrade table; required for a hex with a building
    std::int32_t currentLevel = 0;  // table level the generator's timing reads; never changes

    bool operator==(const HexData&) const = default;
};

// A building kind: the template a hex of `hexType` raises for `buildType`.
struct BuildingTemplateData {
    std::string name;
    HexType hexType = HexType::none;
    BuildType buildType = BuildType::none;
    ResourceType produces = ResourceType::Coin;       // generators: the piece they make
    ResourceType accepts = ResourceType::Coin;        // converters and shops: what they take in
    ShapeData site{"cylinder", {0.3f, 0.05f, 0.3f}};  // the waiting site on an unbought hex

    bool operator==(const BuildingTemplateData&) const = default;
};

struct ResourceTemplateData {
    ResourceType type = ResourceType::Coin;
    std::string name;
    std::int32_t coins = 1;  // ConvToCoins: what one unit is worth

    bool operator==(const ResourceTemplateData&) const = default;
};

struct PoolGroupData {
    std::string name;
    std::int32_t initialCount = 10;  // copies of each member made at start
    bool isLimited = true;
    std::vector<std::string> members;  // resource template names, or "FloatingText"

    bool operator==(const PoolGroupData&) const = default;
};

struct WorkerData {
    std::vector<float> speed{5.f};                       // per speed level
    std::vector<std::int32_t> MaxCountResInventory{10};  // backpack pieces per capacity level
    glm::vec3 start{0.f};                                // where the worker stands at first

    bool operator==(const WorkerData&) const = default;
};

struct FollowCameraData {
    float startDistance = 30.f;
    float distancePerLevel = 10.f;
    float smoothSpeed = 5.5f;

    bool operator==(const FollowCameraData&) const = default;
};

// A building kit lying on the island: the worker carries it from the hex it lies on to the
// converter or shop hex it is for, whose building rises only once the kit has landed there.
struct KitData {
    int q = 0;  // the hex it is for
    int r = 0;
    int onQ = 0;  // the hex it lies on until picked up; it shows when that hex's region opens
    int onR = 0;

    bool operator==(const KitData&) const = default;
};

// A decoration a designer placed on a hex: propRef[ind], turned by `angle` degrees about y.
struct PlacedPropData {
    std::int32_t ind = 0;
    int q = 0;
    int r = 0;
    float angle = 0.f;

    bool operator==(const PlacedPropData&) const = default;
};

struct IslandData {
    std::string source;  // the file it came from, for messages
    float cellSize = 1.f;
    std::int32_t startCoins = 0;
    std::vector<RegionData> regions;
    std::vector<HexData> hexes;  // in hierarchy order within each region
    std::vector<UpgradeTableData> upgradeTables;
    std::vector<BuildingTemplateData> buildings;
    std::vector<ResourceTemplateData> resources;
    std::vector<PoolGroupData> poolGroups;
    WorkerData worker;
    FollowCameraData followCamera;
    // Reserved for the parts that join later: kept as written (null when absent) so files that
    // carry them load today. tracks is an array; offers, store and ads are objects.
    Json tracks;
    Json offers;
    Json store;
    Json ads;
    std::vector<KitData> kits;
    std::vector<std::string> propRef;   // decoration names that placed props index
    std::vector<PlacedPropData> props;  // none: decorations are scattered by coordinates

    bool operator==(const IslandData&) const = default;
};

}  // namespace hexisle
