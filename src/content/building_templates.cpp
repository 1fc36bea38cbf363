// Building templates: a Build with its parts per building kind, and the sites of unbought hexes.
#include "content/building_templates.hpp"

#include <string>

#include "content/building_models.hpp"
#include "content/content_layers.hpp"
#include "content/converter_parts.hpp"
#include "content/figure_rig.hpp"
#include "content/level_model_fit.hpp"
#include "content/prop_models.hpp"
#include "content/scene_palette.hpp"
#include "content/shape_mesh.hpp"
#include "content/worker_figure.hpp"
#include "content/world_button.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/type_scale.hpp"
#include "production/auto_mining.hpp"
#include "production/build_inventory.hpp"
#include "production/build_player_trigger.hpp"
#include "production/buy_build_ability.hpp"
#include "production/buy_upgrade_ability.hpp"
#include "production/show_fx_ability.hpp"
#include "production/ui_player_trigger.hpp"
#include "world/build.hpp"
#include "world/resource_icon.hpp"

namespace hexisle {
namespace {

// Heights and offsets in cells: a building stands on its hex, facing the camera at -z.
constexpr float kPanelHeight = 1.6f;
// Level looks are centred shapes: their middle stands half a typical building above the ground.
constexpr float kBodyHeight = 0.4f;
constexpr float kStockPointHeight = 1.f;
// Towards +z, away from the camera, so the stock point lies behind the middle of the building.
constexpr float kStockPointBack = 0.35f;
constexpr float kStockLabelHeight = 1.3f;
// The sphere's centre is 0.5 above the ground, so on the ground it reaches less than its radius:
// sqrt(0.8² - 0.5²), about 0.62 cells from the middle.
constexpr float kVolumeRadius = 0.8f;
constexpr float kVolumeHeight = 0.5f;
// With the radius below, the point covers 0.25 to 0.95 cells in front of the middle. That overlaps
// the building's own volume, so a worker can be inside both at once.
constexpr float kUpgradePointFront = 0.6f;
constexpr float kUpgradePointRadius = 0.35f;
// Passed on without the cell size, so the marker keeps this thickness on every island.
constexpr float kUpgradeMarkerHeight = 0.02f;
constexpr float kFigureHeight = 0.5f;
constexpr float kFigureSide = 0.62f;
constexpr float kFigureFront = 0.3f;   // beside the building, towards the camera
constexpr float kHelperHeight = 0.6f;  // smaller than the worker, who is the player
constexpr float kFxRadius = 0.7f;
constexpr int kStockFontSize = TypeScale::kCaption;

constexpr std::string_view kVisualName = "Visual";
constexpr std::string_view kSiteName = "Site";
constexpr std::string_view kModelName = "Model";
constexpr std::string_view kOpenSoundName = "OpenSound";
constexpr std::string_view kStockPointName = "StockPoint";
constexpr std::string_view kPlayerTriggerName = "PlayerTrigger";
constexpr std::string_view kUpgradePointName = "UpgradePoint";
constexpr std::string_view kWorkerFigureName = "WorkerFigure";
constexpr std::string_view kBoostFxName = "BoostFx";
// Appended to the panel's name, as in "SitePanelFx" and "SitePanelCash", so the parts of the two
// sellers on one root keep different names.
constexpr std::string_view kLevelUpFxSuffix = "Fx";
constexpr std::string_view kCashSuffix = "Cash";
constexpr std::string_view kSiteTemplateSuffix = " Site";

// Creates a bare child of `root`. `at` is a local position in world units, so callers multiply
// their cell offsets by the cell size first.
GameObject& Part(GameObject& root, std::string_view name, glm::vec3 at = glm::vec3(0.f)) {
    GameObject& part = root.world().CreateObject(std::string(name), &root.transform());
    part.transform().SetLocalPosition(at);
    return part;
}

// A trigger reports the worker's presence without blocking the way. The layer limits contacts to
// the worker, so a volume left on another layer would also meet pieces and hexes. `radius` is
// already scaled by the cell size.
GameObject& Volume(GameObject& root, std::string_view name, glm::vec3 at, float radius) {
    GameObject& volume = Part(root, name, at);
    volume.SetLayer(ContentLayers::kBuildingVolume);
    auto& sphere = volume.AddComponent<SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetRadius(radius);
    return volume;
}

// The panel with its button and price, its short level-up effect and its cash sound.
template <class Seller>
Seller& AddSeller(GameObject& root, std::string_view panelName, glm::vec3 panelAt,
                  const BuildingKit& kit) {
    // Seller can be any component with the members visualUI, upButton, textCost, LvlUpFx and
    // sound_cash. Both abilities sit on the building's root, and each gets a panel, effect and
    // sound of its own.
    auto& seller = root.AddComponent<Seller>();
    const WorldButton offer = AddWorldButton(root, std::string(panelName), panelAt);
    seller.visualUI = offer.panel;
    seller.upButton = offer.button;
    seller.textCost = offer.label;
    GameObject& fx = Part(root, std::string(panelName) + std::string(kLevelUpFxSuffix), panelAt);
    fx.AddComponent<MeshRenderer>(Mesh::Sphere(0.3f * kit.cellSize), ScenePalette::kBoostFx);
    // Starts hidden; the seller holds the reference through which it can be shown.
    fx.SetActive(false);
    seller.LvlUpFx = fx;
    auto& cash =
        Part(root, std::string(panelName) + std::string(kCashSuffix)).AddComponent<AudioSource>();
    cash.SetClip(kit.sounds.cash);
    seller.sound_cash = cash;
    // Handed back so that the caller can set the hex state, the one condition in which the two
    // sellers differ.
    return seller;
}

Prefab BuildingTemplate(BuildingKit kit) {
    // Copied before the kit is moved into the lambda. Reading the name in the same call could find
    // it already emptied, since the order in which arguments are evaluated is not fixed.
    std::string name = kit.data.name;
    return Prefab(std::move(name), [kit = std::move(kit)](GameObject& root) {
        // Comes first because the parts below fetch this component from the root and use it
        // without a null check.
        auto& build = root.AddComponent<Build>();
        build.hexType = kit.data.hexType;
        build.buildType = kit.data.buildType;
        build.Name = kit.data.name;
        // What the building gives: its goods, or coins for a shop.
        build.Icon =
            IconOf(kit.data.buildType == BuildType::Shop ? ResourceType::Coin : kit.data.produces);
        // The order matters from here: the look sets build.visual, which the generator and the
        // upgrade seller read, and the stock adds the BuildInventory that the generator links to.
        AddBuildingLook(root, kit);
        AddStock(root, kit);
        if (kit.data.buildType == BuildType::Generator)
            AddGenerator(root, kit);
        AddConverterParts(root, kit);
        AddSiteSeller(root, kit);
        AddUpgradeSeller(root, kit);
        AddBoostEffect(root, kit);
    });
}

// The model is made once, with the template, and captured, so all sites made from it share one
// model instead of building their own.
Prefab SiteTemplate(const BuildingTemplateData& data) {
    return Prefab(
        data.name + std::string(kSiteTemplateSuffix),
        [model = SiteModel(ShapeMesh(data.site), ScenePalette::SiteColor(data.buildType),
                           ScenePalette::BuildingColor(data.buildType))](GameObject& root) {
            root.AddComponent<MeshRenderer>(Mesh::FromModel(model));
        });
}

// Anything that is neither a converter nor a shop, BuildType::none included, lands among the
// generators.
std::vector<Prefab>& ListOf(BuildsContainer& builds, BuildType type) {
    switch (type) {
        case BuildType::Converter:
            return builds.converterTemplates;
        case BuildType::Shop:
            return builds.shopTemplates;
        default:
            return builds.generatorsTemplates;
    }
}

}  // namespace

void AddBuildingLook(GameObject& root, const BuildingKit& kit) {
    Build& build = *root.GetComponent<Build>();
    // The finished building takes the look of each bought level through the upgrade seller,
    // which swaps this filter's mesh.
    GameObject& visual = Part(root, kVisualName, kit.cellSize * glm::vec3(0.f, kBodyHeight, 0.f));
    // A placeholder cube until a level is bought. This must be the visual's own MeshFilter, as
    // AddUpgradeSeller looks it up there.
    auto& levelLook = visual.AddComponent<MeshFilter>(Mesh::Box(glm::vec3(0.6f * kit.cellSize)));
    auto& plain = visual.AddComponent<MeshRenderer>();
    plain.SetColor(ScenePalette::BuildingColor(kit.data.buildType));
    // The level look sizes the model and is not drawn itself.
    plain.SetVisible(false);
    // Lowered by the same height the visual was raised, 0.4 - 0.4 = 0, so the model's base is on
    // the ground although its parent sits at the body's middle.
    GameObject& model = Part(visual, kModelName, kit.cellSize * glm::vec3(0.f, -kBodyHeight, 0.f));
    // The kit's shared model is preferred; a kit without one still gets a correct look, at the
    // price of a model per building.
    model.AddComponent<MeshRenderer>(
        Mesh::FromModel(kit.model ? kit.model : BuildingModel(kit.data)));
    auto& fit = visual.AddComponent<LevelModelFit>();
    fit.level = levelLook;
    fit.model = model.transform();
    fit.cellSize = kit.cellSize;
    // A new building starts as a site: the finished look is off, the site below stays on, and
    // Build holds both transforms.
    visual.SetActive(false);
    build.visual = visual.transform();
    GameObject& site = Part(root, kSiteName);
    site.AddComponent<MeshRenderer>(ShapeMesh(kit.data.site),
                                    ScenePalette::SiteColor(kit.data.buildType));
    build.visualSite = site.transform();
    auto& opens = Part(root, kOpenSoundName).AddComponent<AudioSource>();
    opens.SetClip(kit.sounds.buildingOpens);
    build.sound_open = opens;
}

// Gives the building its store: the point where pieces lie, the count above it and the volume that
// notices the worker. AddGenerator depends on the BuildInventory added here.
void AddStock(GameObject& root, const BuildingKit& kit) {
    auto& stock = root.AddComponent<BuildInventory>();
    stock._resourcesConfig = kit.resources;
    stock.resTypeBuild = kit.data.produces;
    stock._audio_pick = kit.sounds.piecePicked;
    stock._pointResTransform =
        Part(root, kStockPointName,
             kit.cellSize * glm::vec3(0.f, kStockPointHeight, kStockPointBack))
            .transform();
    // The label floats 0.3 cells above the stock point, clear of its lowest pieces, and below the
    // sellers' panels at 1.6.
    GameObject& label =
        Part(root, kStockLabelName, kit.cellSize * glm::vec3(0.f, kStockLabelHeight, 0.f));
    auto& count = label.AddComponent<Text>();
    count.SetFontSize(kStockFontSize);
    count.SetColor(ScenePalette::kPriceLabel);
    count.SetWorldLayout({.priority = WorldLabelLayout::kCount, .badge = true});
    stock.canvas_res = label;
    stock.text_countRes = count;
    // The trigger component goes on the child that carries the collider, not on the root.
    Volume(root, kPlayerTriggerName, kit.cellSize * glm::vec3(0.f, kVolumeHeight, 0.f),
           kVolumeRadius * kit.cellSize)
        .AddComponent<BuildPlayerTrigger>();
}

// Adds production and the helper figure beside the building. Needs AddBuildingLook and AddStock to
// have run on this root, since it dereferences build.visual and links to the inventory.
void AddGenerator(GameObject& root, const BuildingKit& kit) {
    auto& mining = root.AddComponent<AutoMining>();
    mining._resources = kit.resources;
    mining._buildInventory = root.GetComponent<BuildInventory>();
    // The same kind that AddStock gave the inventory; the two must agree, or the mine would
    // produce goods its store is not set up for.
    mining._resourceType = kit.data.produces;
    GameObject& figure = Part(root, kWorkerFigureName,
                              kit.cellSize * glm::vec3(kFigureSide, kFigureHeight, -kFigureFront));
    mining._worker = figure;
    // Has to come before AddFigure: the figure is created bare, so the Animator passed on below
    // can only come from this call.
    AddWorkerFigureAnimation(figure, kit.data.hexType, *root.GetComponent<Build>()->visual);
    // The figure's origin is its middle, where the mining bob works from.
    GameObject& look =
        AddFigure(figure, kModelName,
                  kit.figure ? *kit.figure : *MakeFigureParts(ScenePalette::kWorkerFigure),
                  figure.GetComponent<Animator>());
    // Cancels the raised origin, 0.5 - 0.5 = 0, so the feet touch the ground while the bob moves
    // the parent.
    look.transform().SetLocalPosition(kit.cellSize * glm::vec3(0.f, -kFigureHeight, 0.f));
    // Dividing by the model's own height makes the helper 0.6 cells tall whatever size the figure
    // was modelled in. With cells of 2, that is 1.2 units.
    look.transform().SetLocalScale(glm::vec3(kHelperHeight * kit.cellSize / kFigureModelHeight));
    // A half turn about the vertical axis, which swaps the figure's front from +z to -z, the
    // camera's side.
    look.transform().SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.f, 1.f, 0.f)));
}

// Sells the building itself while its hex is Open; AddUpgradeSeller takes over in the Construct
// state.
void AddSiteSeller(GameObject& root, const BuildingKit& kit) {
    AddSeller<BuyBuildAbility>(root, kSitePanelName,
                               kit.cellSize * glm::vec3(0.f, kPanelHeight, 0.f), kit)
        .hexStateCondition = HexState::Open;
}

void AddUpgradeSeller(GameObject& root, const BuildingKit& kit) {
    // The panel position is derived from this point, so moving the point takes the panel along.
    const glm::vec3 pointAt = kit.cellSize * glm::vec3(0.f, 0.f, -kUpgradePointFront);
    GameObject& point =
        Volume(root, kUpgradePointName, pointAt, kUpgradePointRadius * kit.cellSize);
    point.AddComponent<UIPlayerTrigger>();
    auto& seller = AddSeller<BuyUpgradeAbility>(
        root, kUpgradePanelName, pointAt + kit.cellSize * glm::vec3(0.f, kPanelHeight, 0.f), kit);
    seller.hexStateCondition = HexState::Construct;
    // Shown only while the worker stands at the point.
    seller.visualUI->SetActive(false);
    // The building's body shows each level's look; the point itself is a flat marker.
    seller.meshFilterUpgradePoint =
        root.GetComponent<Build>()->visual->gameObject().GetComponent<MeshFilter>();
    // Drawn on the trigger's own object with the same radius. The sphere is centred on the ground,
    // where it is widest, so the disc marks just the area in which the worker is noticed.
    point.AddComponent<MeshRenderer>(
        Mesh::Cylinder(kUpgradePointRadius * kit.cellSize, kUpgradeMarkerHeight),
        ScenePalette::kPanel);
}

void AddBoostEffect(GameObject& root, const BuildingKit& kit) {
    auto& boost = root.AddComponent<ShowFxAbility>();
    GameObject& fx = Part(root, kBoostFxName);
    // Centred on the root at ground level, so the upper half shows as a dome around the building.
    fx.AddComponent<MeshRenderer>(Mesh::Sphere(kFxRadius * kit.cellSize), ScenePalette::kBoostFx);
    fx.SetActive(false);
    boost.Fx = fx;
}

BuildingTemplates MakeBuildingTemplates(const IslandData& island,
                                        const ResourceTemplates& resources,
                                        const SceneSounds& sounds) {
    auto builds = std::make_shared<BuildsContainer>();
    auto sites = std::make_shared<HexBuildEmptyConfig>();
    // Made once and shared by all kinds, so every generator's helper draws the same parts.
    const std::shared_ptr<const FigureParts> figure = MakeFigureParts(ScenePalette::kWorkerFigure);
    for (const BuildingTemplateData& data : island.buildings) {
        // The kit is filled by position, so this list has to follow the field order of
        // BuildingKit. The model is built here once per kind, not per building.
        ListOf(*builds, data.buildType)
            .push_back(BuildingTemplate(BuildingKit{data, island.cellSize, resources.container,
                                                    sounds, BuildingModel(data), figure}));
        // Each entry of the data gets a site too, keyed by hex type and build type. Repeated pairs
        // are not filtered out, and an island without buildings yields empty lists, not null ones.
        sites->builds.push_back({data.hexType, data.buildType, SiteTemplate(data)});
    }
    return BuildingTemplates{std::move(builds), std::move(sites)};
}

}  // namespace hexisle
