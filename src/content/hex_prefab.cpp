// AddHex: the tree of one hex, wired as the state machine and the neighbour rules expect.
#include "content/hex_prefab.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "content/decor_models.hpp"
#include "content/prop_models.hpp"
#include "content/prop_section.hpp"
#include "content/scene_palette.hpp"
#include "platform/physics/hex_prism_collider.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/type_scale.hpp"
#include "production/purchase_hex_ability.hpp"
#include "world/check_state_ability.hpp"
#include "world/hex.hpp"
#include "world/hex_collision_layers.hpp"
#include "world/hex_cost_text.hpp"
#include "world/hex_player_trigger_enter.hpp"
#include "world/hex_trigger_enter_ability.hpp"
#include "world/mesh_collider_ability.hpp"

namespace hexisle {
namespace {

// Heights the state machine's tweens work to: a hidden tile sinks, a revealed one stands at
// kRevealedY, and the bought ground lands where the sale marker stands.
constexpr float kHiddenY = -0.825f;
constexpr float kRevealedY = 0.5f;
constexpr float kTileHeight = 0.2f;
static_assert(kRevealedY + 0.5f * kTileHeight == kHexGroundHeight);
constexpr float kMarkerFit = 0.8f;
constexpr float kMarkerHeight = 0.02f;
constexpr float kMarkerLift = 0.11f;
constexpr int kPriceFontSize = TypeScale::kBody;

constexpr std::string_view kHiddenName = "Hidden";
constexpr std::string_view kOpenedName = "Opened";
constexpr std::string_view kVisualName = "Visual";
constexpr std::string_view kSaleName = "Sale";
constexpr std::string_view kWallName = "Wall";
constexpr std::string_view kGroundName = "Ground";
constexpr std::string_view kPurchaseTriggerName = "PurchaseTrigger";
constexpr std::string_view kNeighbourTriggerName = "NeighbourTrigger";
constexpr std::string_view kBuildEmptyName = "BuildEmpty";
constexpr std::string_view kBoulderName = "Boulder";
constexpr std::string_view kDecorName = "Decor";
constexpr std::string_view kVeilName = "Veil";
// The renderer draws this material as a soft drifting cloud.
constexpr const char* kVeilMaterial = "Veil";
// A flattened puff a little wider than the tile, so neighbouring puffs merge into one bank
// floating just over the open tiles' tops.
constexpr float kVeilRadius = 1.05f;  // of the cell size
constexpr glm::vec3 kVeilScale{1.f, 0.32f, 1.f};
constexpr float kVeilY = kHexGroundHeight + 0.05f;

GameObject& Part(World& world, Transform& root, std::string_view name,
                 glm::vec3 at = glm::vec3(0.f)) {
    GameObject& part = world.CreateObject(std::string(name), &root);
    part.transform().SetLocalPosition(at);
    return part;
}

// The layer is set on the object, not on the collider, so each collider of a hex gets an object of
// its own. The prism is returned so that a caller can go on setting it up, as the purchase trigger
// does.
HexPrismCollider& Prism(GameObject& object, int layer, float radius, float height,
                        glm::vec3 center) {
    object.SetLayer(layer);
    auto& prism = object.AddComponent<HexPrismCollider>();
    prism.SetCircumradius(radius);
    prism.SetHeight(height);
    prism.SetCenter(center);
    return prism;
}

// Gives null when the hex names no table or the kit carries none. A name that the kit's tables
// lack throws instead, so a misspelt name in the data stops the build rather than quietly leaving
// a hex without upgrades.
std::shared_ptr<const UpgradeLevels> TableOf(const HexData& data, const HexKit& kit) {
    if (data.upgrades.empty() || !kit.upgradeTables)
        return nullptr;
    const auto found = kit.upgradeTables->find(data.upgrades);
    if (found == kit.upgradeTables->end())
        throw std::invalid_argument("Unknown upgrade table: " + data.upgrades + " of hex " +
                                    data.name);
    return found->second;
}

// An inert hex never changes state, so no state's visuals are ever switched on or off: it
// stands as a rock, without the revealed tile or the price of a hex for sale.
void ShowAsRock(World& world, CheckStateAbility& machine, const HexKit& kit) {
    for (GameObject* unused :
         {machine._hiddenVisual.get(), machine._openedVisual.get(), machine._visualSale.get()})
        if (unused)
            unused->SetActive(false);
    GameObject* ground = machine._visual.get();
    if (!ground)
        return;
    ground->GetComponent<MeshRenderer>()->SetColor(ScenePalette::kRockGround);
    GameObject& boulder =
        Part(world, ground->transform(), kBoulderName, {0.f, 0.5f * kTileHeight, 0.f});
    boulder.transform().SetLocalScale(glm::vec3(kit.cellSize));
    boulder.AddComponent<MeshRenderer>(Mesh::FromModel(kit.boulder));
}

// Decoration rides on the bought ground, so it comes and goes with the tile.
void AddPlacedDecor(World& world, GameObject& ground, const HexData& data, const HexKit& kit) {
    for (const PlacedDecor& placed : kit.placedDecor) {
        if (placed.q != data.q || placed.r != data.r || placed.model >= kit.decor.size())
            continue;
        GameObject& decor =
            Part(world, ground.transform(), kDecorName, glm::vec3(0.f, 0.5f * kTileHeight, 0.f));
        decor.transform().SetLocalRotation(
            glm::angleAxis(glm::radians(placed.angle), glm::vec3(0.f, 1.f, 0.f)));
        decor.transform().SetLocalScale(glm::vec3(kit.cellSize));
        decor.AddComponent<MeshRenderer>(Mesh::FromModel(kit.decor[placed.model]));
    }
}

void AddDecor(World& world, GameObject& ground, const HexData& data, const HexKit& kit) {
    if (kit.decorPlaced)
        return AddPlacedDecor(world, ground, data, kit);
    const DecorPlacement place =
        PlaceDecor(data.q, data.r, data.buildType != BuildType::none, kit.decor.size());
    if (!place.shown)
        return;
    const glm::vec3 spot{std::cos(place.angle) * place.distance, 0.5f * kTileHeight,
                         std::sin(place.angle) * place.distance};
    GameObject& decor = Part(world, ground.transform(), kDecorName, spot * kit.cellSize);
    decor.transform().SetLocalRotation(
        glm::angleAxis(glm::radians(place.turnDegrees), glm::vec3(0.f, 1.f, 0.f)));
    decor.transform().SetLocalScale(glm::vec3(kit.cellSize));
    decor.AddComponent<MeshRenderer>(Mesh::FromModel(kit.decor[place.model]));
}

}  // namespace

HexKit HexKit::ForIsland(const IslandData& island, const UpgradeTables& tables,
                         AudioClip purchaseSound, Prefab openFx) {
    HexKit kit;
    kit.cellSize = island.cellSize;
    kit.layout = HexColliderLayout::ForCellSize(island.cellSize);
    kit.tile = Mesh::HexPrism(island.cellSize, kTileHeight);
    kit.saleMarker = Mesh::HexPrism(kMarkerFit * island.cellSize, kMarkerHeight);
    kit.purchaseSound = std::move(purchaseSound);
    kit.openFx = std::move(openFx);
    kit.upgradeTables = &tables;
    kit.decor = MakeDecorModels();
    kit.boulder = BoulderModel(ScenePalette::kRockBoulder);
    kit.decorPlaced = !island.propRef.empty();
    for (const PlacedPropData& prop : island.props)
        kit.placedDecor.push_back({prop.q, prop.r,
                                   DecorModelOf(island.propRef[static_cast<std::size_t>(prop.ind)]),
                                   prop.angle});
    return kit;
}

Hex& AddHex(World& world, Transform& parent, const HexData& data, const HexKit& kit) {
    const HexColliderLayout& layout = kit.layout;
    GameObject& root = world.CreateObject(data.name, &parent);
    Transform& at = root.transform();
    at.SetPosition(HexCellCentre(data.q, data.r, kit.cellSize));

    auto& hex = root.AddComponent<Hex>();
    hex.hexState = data.hexState;
    hex.hexType = data.hexType;
    hex.buildType = data.buildType;
    hex.costPurchase = data.costPurchase;
    hex.costBuildPurchase = data.costBuildPurchase;
    hex.timePurchase = data.timePurchase;
    hex.upgrades = TableOf(data, kit);
    hex.currentLevel = data.currentLevel;
    hex.fx = kit.openFx;
    auto& machine = root.AddComponent<CheckStateAbility>();
    root.AddComponent<PurchaseHexAbility>()._audio_down = kit.purchaseSound;
    auto& price = root.AddComponent<HexCostText>();

    machine._hiddenVisual = Part(world, at, kHiddenName, {0.f, kHiddenY, 0.f});
    // The veil is what shows of a hidden hex; the sunken tile stays for its animations but is
    // not drawn under the sea. The veil rides on it, so it goes when the region opens.
    machine._hiddenVisual->AddComponent<MeshRenderer>(kit.tile, ScenePalette::kHiddenTile)
        .SetVisible(false);
    GameObject& veil =
        Part(world, machine._hiddenVisual->transform(), kVeilName, {0.f, kVeilY - kHiddenY, 0.f});
    veil.transform().SetLocalScale(kVeilScale);
    veil.AddComponent<MeshRenderer>(Mesh::Sphere(kVeilRadius * kit.cellSize), ScenePalette::kVeil)
        .SetMaterial(kVeilMaterial);
    machine._openedVisual = Part(world, at, kOpenedName, {0.f, kRevealedY, 0.f});
    machine._openedVisual->AddComponent<MeshRenderer>(kit.tile, ScenePalette::kRevealedTile);
    machine._visual = Part(world, at, kVisualName, {0.f, kRevealedY, 0.f});
    machine._visual->AddComponent<MeshRenderer>(kit.tile, ScenePalette::GroundColor(data.hexType));

    GameObject& sale = Part(world, at, kSaleName, {0.f, kRevealedY, 0.f});
    machine._visualSale = sale;
    // The marker carries the price, so a hex for sale costs one object more, not two.
    GameObject& marker = Part(world, sale.transform(), kHexPriceName, {0.f, kMarkerLift, 0.f});
    marker.AddComponent<MeshRenderer>(kit.saleMarker, ScenePalette::kForSaleMarker);
    auto& label = marker.AddComponent<Text>();
    label.SetFontSize(kPriceFontSize);
    label.SetColor(ScenePalette::kPriceLabel);
    label.SetWorldLayout({.priority = WorldLabelLayout::kPrice, .badge = true, .coinIcon = true});
    price._textMesh = label;

    GameObject& wall = Part(world, at, kWallName);
    Prism(wall, HexCollisionLayers::kWall, layout.wallRadius, layout.wallHeight, layout.wallCenter);
    machine._meshWall = wall;

    GameObject& ground = Part(world, at, kGroundName);
    Prism(ground, HexCollisionLayers::kGround, layout.groundRadius, layout.groundHeight,
          layout.groundCenter);
    ground.AddComponent<MeshColliderAbility>();

    GameObject& purchase = Part(world, at, kPurchaseTriggerName);
    Prism(purchase, HexCollisionLayers::kPurchase, layout.purchaseRadius, layout.purchaseHeight,
          layout.purchaseCenter)
        .SetTrigger(true);
    purchase.AddComponent<HexPlayerTriggerEnter>();
    machine._colTrigger = purchase;

    GameObject& neighbours = Part(world, at, kNeighbourTriggerName);
    neighbours.SetLayer(HexCollisionLayers::kNeighbours);
    auto& reach = neighbours.AddComponent<SphereCollider>();
    reach.SetTrigger(true);
    reach.SetRadius(layout.neighbourRadius);
    reach.SetCenter(layout.neighbourCenter);
    neighbours.AddComponent<HexTriggerEnterAbility>();
    machine._colHexTrigger = neighbours;

    // Only a hex with a building kind ever raises a building or shows a site: kits change the
    // kind of converter and shop hexes alone.
    if (data.buildType != BuildType::none) {
        const glm::vec3 onTile{0.f, kHexGroundHeight, 0.f};
        machine._buildTransform = Part(world, at, kHexBuildName, onTile).transform();
        machine._visualBuildEmpty = Part(world, at, kBuildEmptyName, onTile);
    }
    if (data.hexType == HexType::none)
        ShowAsRock(world, machine, kit);
    AddDecor(world, *machine._visual, data, kit);
    return hex;
}

}  // namespace hexisle
