// AddIslandKits: the crates, their showing, and the waiting hexes' delivery wiring.
#include "content/kit_prefab.hpp"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/content_layers.hpp"
#include "content/hex_prefab.hpp"
#include "content/island_regions.hpp"
#include "content/kit_delivery_trigger.hpp"
#include "content/kit_showing.hpp"
#include "content/prop_models.hpp"
#include "content/scene_palette.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"
#include "production/item.hpp"
#include "production/mini_move_to_ability.hpp"
#include "production/upgrade_ability.hpp"
#include "world/hex.hpp"
#include "world/hex_grid_geometry.hpp"
#include "world/hex_manager.hpp"
#include "world/hex_player_trigger_enter.hpp"
#include "world/states.hpp"

namespace hexisle {
namespace {

// Sets up each kit in the scene in one pass over the island's kits. IndexCells joins the island's
// hex data to the scene's hexes, At finds the two cells a kit names, AddCrate builds a hidden
// crate on one of them and AwaitKit makes the other wait for it. A KitShowing then reveals the
// crate. The hexes must be in the scene under their data names beforehand, because that is how
// they are matched.
constexpr float kCrateSize = 0.45f;
// A fraction of a cell, like the crate's size and offset: with a cellSize of 2 the touch radius is
// 0.6.
constexpr float kTouchRadius = 0.3f;
// Towards the hex it is for, so the crate points the way.
constexpr float kTowardsSite = 0.3f;
constexpr std::string_view kCrateName = "Crate";

struct SceneHex {
    const HexData* data = nullptr;
    Hex* hex = nullptr;
};
using CellIndex = std::map<std::pair<int, int>, SceneHex>;

CellIndex IndexCells(const IslandData& island, const IslandHexes& hexes) {
    std::map<std::string_view, Hex*> byName;
    // With no registry the name map stays empty, so each cell is indexed with a null hex and At
    // throws for the first kit.
    if (const HexManager* registry = hexes.registry.get())
        for (Hex* hex : registry->gameObject().GetComponentsInChildren<Hex>(true))
            byName.emplace(hex->gameObject().name(), hex);
    // The entries point into island.hexes, so the index must not outlive the island or a change to
    // that list.
    CellIndex cells;
    for (const HexData& data : island.hexes) {
        const auto found = byName.find(data.name);
        cells.emplace(std::pair{data.q, data.r},
                      SceneHex{&data, found == byName.end() ? nullptr : found->second});
    }
    return cells;
}

// Refuses a cell that is not in the data and one whose hex was not found in the scene, so callers
// can use both pointers unchecked.
const SceneHex& At(const CellIndex& cells, int q, int r) {
    const auto found = cells.find({q, r});
    if (found == cells.end() || !found->second.hex)
        throw std::invalid_argument("No hex for a kit at " + std::to_string(q) + ", " +
                                    std::to_string(r));
    return found->second;
}

Item& AddCrate(World& world, Transform& parent, const HexData& site, const HexData& bed,
               float cellSize) {
    GameObject& root = world.CreateObject(std::string(kKitNamePrefix) + site.name, &parent);
    const glm::vec3 bedCentre = HexCellCentre(bed.q, bed.r, cellSize);
    const glm::vec3 siteCentre = HexCellCentre(site.q, site.r, cellSize);
    glm::vec3 at = bedCentre;
    // Normalizing a zero vector would give no usable direction, so equal centres leave the crate
    // in the middle. Otherwise it moves a fixed distance: 0.3 * 2 = 0.6 for a cellSize of 2.
    if (siteCentre != bedCentre)
        at += kTowardsSite * cellSize * glm::normalize(siteCentre - bedCentre);
    at.y = kHexGroundHeight;
    root.transform().SetPosition(at);
    root.SetLayer(ContentLayers::kPiece);

    // The kit takes its types from the island data, since AwaitKit clears the building type on the
    // scene's hex.
    auto& kit = root.AddComponent<Item>();
    kit.hexType = site.hexType;
    kit.buildType = site.buildType;
    auto& touch = root.AddComponent<SphereCollider>();
    touch.SetTrigger(true);
    touch.SetRadius(kTouchRadius * cellSize);
    // The root keeps its own scale, so the collider's sizes are multiplied by cellSize here, while
    // the crate below gets it as its local scale. The centre sits half a crate up: 0.45 for a
    // cellSize of 2.
    touch.SetCenter({0.f, 0.5f * kCrateSize * cellSize, 0.f});
    root.AddComponent<MiniMoveToAbility>();

    // The lid wears the colour of the building inside.
    GameObject& crate = world.CreateObject(std::string(kCrateName), &root.transform());
    crate.transform().SetLocalScale(glm::vec3(cellSize));
    crate.AddComponent<MeshRenderer>(
        Mesh::FromModel(CrateModel(kCrateSize, ScenePalette::BuildingColor(site.buildType))));
    root.SetActive(false);
    return kit;
}

void AwaitKit(Hex& site, BuildType awaited, Item& kit) {
    site.buildType = BuildType::none;
    GameObject& root = site.gameObject();
    auto& receiver = root.AddComponent<UpgradeAbility>();
    receiver.awaitedBuildType = awaited;
    receiver.awaitedKit = kit;
    // A hex without a relay still becomes a receiver, but no delivery trigger is bound to it.
    if (auto* relay = root.GetComponentInChildren<HexPlayerTriggerEnter>(true))
        root.AddComponent<KitDeliveryTrigger>().Bind(*relay, receiver);
}

}  // namespace

void AddIslandKits(World& world, const IslandData& island, const IslandHexes& hexes) {
    // An island without kits gets no shelf object either.
    if (island.kits.empty())
        return;
    const CellIndex cells = IndexCells(island, hexes);
    GameObject& shelf = world.CreateObject(std::string(kKitsName));
    for (const KitData& data : island.kits) {
        const SceneHex& site = At(cells, data.q, data.r);
        const SceneHex& bed = At(cells, data.onQ, data.onR);
        Item& kit = AddCrate(world, shelf.transform(), *site.data, *bed.data, island.cellSize);
        AwaitKit(*site.hex, site.data->buildType, kit);
        // Sits on the shelf and not on the crate, which is inactive until this component shows it.
        auto& showing = shelf.AddComponent<KitShowing>();
        // If no region bears the bed's region name, the Ref stays empty and KitShowing reveals the
        // crate at its first update.
        showing.kit = kit.gameObject();
        // Regions write themselves into their hexes only once the scene is built.
        for (const Ref<States>& region : hexes.regions)
            if (const States* live = region.get(); live && live->stateName == bed.data->region)
                showing.region = region;
    }
}

}  // namespace hexisle
