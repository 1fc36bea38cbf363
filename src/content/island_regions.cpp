// AddIslandHexes: regions in data order, each hex under its region in data order, so the
// registry numbers the hexes region by region.
#include "content/island_regions.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "content/scene_palette.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/type_scale.hpp"
#include "world/hex_grid_geometry.hpp"
#include "world/hex_manager.hpp"
#include "world/states.hpp"

namespace hexisle {
namespace {

constexpr float kLabelHeight = 2.f;
constexpr int kLabelFontSize = TypeScale::kTitle;
constexpr std::string_view kLabelName = "Label";
// The ground a region's name covers, seen from the follow camera: about half a unit a letter
// across and a row and a half of cells deep.
constexpr float kLabelLetterWidth = 0.5f;
constexpr float kLabelDepth = 1.5f;
constexpr float kLabelGap = 0.3f;

struct LabelSpot {
    glm::vec2 ground;
    float width;
};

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
    region.stateTitle = data.title;
    GameObject& point = world.CreateObject(data.name, &marks);
    point.transform().SetPosition(data.cameraPoint);
    region._hexTransformCamera = point.transform();
    GameObject& label = world.CreateObject(std::string(kLabelName), &point.transform());
    label.transform().SetLocalPosition({0.f, kLabelHeight, 0.f});
    auto& name = label.AddComponent<Text>(data.title.empty() ? data.name : data.title);
    name.SetFontSize(kLabelFontSize);
    name.SetColor(ScenePalette::kButtonLabel);
    name.SetWorldLayout({.priority = WorldLabelLayout::kName, .movable = true});
    region._text_nameState = name;
    return region;
}

[[nodiscard]] bool Clear(glm::vec2 at, float width, const std::vector<LabelSpot>& placed) {
    return std::ranges::all_of(placed, [&](const LabelSpot& other) {
        const glm::vec2 gap = glm::abs(at - other.ground);
        return gap.x >= 0.5f * (width + other.width) + kLabelGap || gap.y >= kLabelDepth;
    });
}

// A name stands over its camera point unless a name placed before covers that ground; then over
// the nearest of its own hexes that is clear, so neighbouring regions' names never overlap.
void SpreadRegionLabels(const IslandData& island, const IslandHexes& made) {
    std::vector<LabelSpot> placed;
    for (std::size_t i = 0; i < island.regions.size(); ++i) {
        const RegionData& data = island.regions[i];
        const glm::vec2 camera{data.cameraPoint.x, data.cameraPoint.z};
        const float width = kLabelLetterWidth * static_cast<float>(data.name.size());
        glm::vec2 spot = camera;
        if (!Clear(camera, width, placed)) {
            float nearest = std::numeric_limits<float>::max();
            for (const HexData& hex : island.hexes) {
                if (hex.region != data.name)
                    continue;
                const glm::vec3 centre = HexCellCentre(hex.q, hex.r, island.cellSize);
                const glm::vec2 ground{centre.x, centre.z};
                if (Clear(ground, width, placed) && glm::distance(ground, camera) < nearest) {
                    nearest = glm::distance(ground, camera);
                    spot = ground;
                }
            }
        }
        placed.push_back({spot, width});
        if (Text* label = made.regions[i]->_text_nameState.get())
            label->transform().SetPosition({spot.x, data.cameraPoint.y + kLabelHeight, spot.y});
    }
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
    SpreadRegionLabels(island, made);
    return made;
}

}  // namespace hexisle
