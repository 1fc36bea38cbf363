// AddIslandHexes: regions in data order, each hex under its region in data order, so the
// registry numbers the hexes region by region.
#include "content/island_regions.hpp"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "content/scene_palette.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"
#include "world/hex_manager.hpp"
#include "world/states.hpp"

namespace hexisle {
namespace {

constexpr float kLabelHeight = 2.f;
constexpr int kLabelFontSize = 40;
constexpr std::string_view kLabelName = "Label";

using RegionIndex = std::unordered_map<std::string_view, std::size_t>;

std::size_t RegionOf(const RegionIndex& index, const std::string& name, const std::string& who) {
    const auto found = index.find(name);
    if (found == index.end())
        throw std::invalid_argument("Unknown region: " + name + " of " + who);
    return found->second;
}

// The point the region camera shows, with the label that names the region while it is closed.
States& AddRegion(World& world, Transform& island, Transform& marks, const RegionData& data) {
    GameObject& object = world.CreateObject(data.name, &island);
    auto& region = object.AddComponent<States>();
    region.opened = data.opened;
    region.stateName = data.name;
    GameObject& point = world.CreateObject(data.name, &marks);
    point.transform().SetPosition(data.cameraPoint);
    region._hexTransformCamera = point.transform();
    GameObject& label = world.CreateObject(std::string(kLabelName), &point.transform());
    label.transform().SetLocalPosition({0.f, kLabelHeight, 0.f});
    auto& name = label.AddComponent<Text>(data.name);
    name.SetFontSize(kLabelFontSize);
    name.SetColor(ScenePalette::kButtonLabel);
    region._text_nameState = name;
    return region;
}

}  // namespace

IslandHexes AddIslandHexes(World& world, const IslandData& island, const HexKit& kit,
                           std::shared_ptr<const HexBuildEmptyConfig> sites) {
    IslandHexes made;
    GameObject& root = world.CreateObject(std::string(kIslandName));
    auto& registry = root.AddComponent<HexManager>();
    registry._buildEmptyConfig = std::move(sites);
    made.registry = registry;
    GameObject& marks = world.CreateObject(std::string(kRegionMarksName));

    RegionIndex index;
    std::vector<Transform*> regionRoots;
    for (const RegionData& data : island.regions) {
        index.emplace(data.name, made.regions.size());
        States& region = AddRegion(world, root.transform(), marks.transform(), data);
        made.regions.emplace_back(region);
        registry._states.emplace_back(region);
        regionRoots.push_back(&region.transform());
    }
    for (std::size_t i = 0; i < island.regions.size(); ++i)
        for (const std::string& successor : island.regions[i].successors)
            made.regions[i]->statesToOpen.push_back(
                made.regions[RegionOf(index, successor, "region " + island.regions[i].name)]);

    for (const HexData& hex : island.hexes)
        if (!hex.region.empty())
            AddHex(world, *regionRoots[RegionOf(index, hex.region, "hex " + hex.name)], hex, kit);
    for (const HexData& hex : island.hexes)
        if (hex.region.empty())
            AddHex(world, root.transform(), hex, kit);
    return made;
}

}  // namespace hexisle
