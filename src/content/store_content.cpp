// The store panel laid out for a phone held upright, and the store hex's trigger and shop.
#include "content/store_content.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/content_layers.hpp"
#include "content/hex_prefab.hpp"
#include "content/interface_boxes.hpp"
#include "content/island_regions.hpp"
#include "content/prop_models.hpp"
#include "content/scene_palette.hpp"
#include "content/store_cell_look.hpp"
#include "interface/store/build_store_logic.hpp"
#include "interface/store/build_ui.hpp"
#include "interface/store/build_ui_cell.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/icon_sprite.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/type_scale.hpp"
#include "worker/ui_ability.hpp"
#include "world/character.hpp"
#include "world/check_state_ability.hpp"

namespace hexisle {
namespace {

// Over the lower screen edge, above the tools' readouts, clear of the worker at the centre.
constexpr glm::vec2 kPanelSize{500.f, 276.f};
// The lift of the panel's lower edge. AddStorePanel adds half the height, so the middle stands at
// 96 + 138 = 234 and the top at 372.
constexpr glm::vec2 kPanelOffset{0.f, 96.f};
constexpr glm::vec2 kCellSize{220.f, 256.f};
// Centre to centre. Two cells 220 wide leave 20 between them and 20 to each side of the 500 wide
// panel.
constexpr float kCellSpacing = 240.f;
constexpr glm::vec2 kCaptionSize{200.f, 36.f};
constexpr glm::vec2 kIconSize{72.f, 72.f};
constexpr glm::vec2 kCostSize{200.f, 44.f};
constexpr glm::vec2 kBuySize{180.f, 56.f};
constexpr int kCaptionFontSize = TypeScale::kBody;
constexpr int kCostFontSize = TypeScale::kHeading;
constexpr int kBuyFontSize = TypeScale::kHeading;
constexpr Color kPanelBackground{0.02f, 0.03f, 0.06f, 1.f};
constexpr Color kCellBackground{1.f, 1.f, 1.f, 0.08f};
constexpr Color kCostColor{1.00f, 0.80f, 0.25f, 1.f};
constexpr float kTriggerRadius = 0.45f;  // of the cell size: the worker must step onto the hex

constexpr std::string_view kStoreLookName = "Shop";
constexpr std::string_view kBackgroundName = "Background";
constexpr std::string_view kIconName = "Icon";
constexpr std::string_view kCostName = "Cost";
constexpr std::string_view kBuyName = "Buy";
constexpr std::string_view kCaptionName = "Caption";
constexpr std::string_view kLabelName = "Label";
constexpr std::string_view kBuyLabel = "Buy";
constexpr std::string_view kBackpackIcon = "backpack";
constexpr std::string_view kBootsIcon = "boots";

// The cells' parent is not laid out for plain roots, so each cell steps right of the one
// before it when it is made.
Prefab CellTemplate() {
    // The steps below run for each cell made from the template, not once for all. They leave out
    // whatever depends on the upgrade kind, as it is not known yet.
    return Prefab(std::string(kStoreCellName), [](GameObject& root) {
        // The new cell is already among its parent's children, so the count less one is its place
        // from zero. This holds only while the parent has no children but cells. A cell without a
        // parent counts as the first.
        const int index =
            root.transform().parent() ? root.transform().parent()->childCount() - 1 : 0;
        // Place 0 stands at -120 and place 1 at 120, so exactly two cells are centred. A third
        // would stand at 360, beyond the panel's half width of 250.
        root.transform().SetLocalPosition(
            {kCellSpacing * (static_cast<float>(index) - 0.5f), 0.f, 0.f});
        auto& cell = root.AddComponent<BuildUiCell>();
        Box(root, kBackgroundName, kCellSize, glm::vec2(0.f))
            .AddComponent<Image>()
            .SetColor(kCellBackground);
        // The rows run down from here without touching: caption 82 to 118, icon 2 to 74, cost -48
        // to -4 and button -118 to -62, all within the cell's 128 above and below its middle.
        auto& caption = Box(root, kCaptionName, kCaptionSize, {0.f, 100.f}).AddComponent<Text>();
        caption.SetFontSize(kCaptionFontSize);
        caption.SetColor(ScenePalette::kButtonLabel);
        auto& icon = Box(root, kIconName, kIconSize, {0.f, 38.f}).AddComponent<Image>();
        cell.IconImg = icon;
        auto& cost = Box(root, kCostName, kCostSize, {0.f, -26.f}).AddComponent<Text>();
        cost.SetFontSize(kCostFontSize);
        cost.SetColor(kCostColor);
        cell.TextCost = cost;
        GameObject& buy = Box(root, kBuyName, kBuySize, {0.f, -90.f});
        buy.AddComponent<Image>().SetColor(ScenePalette::kPanel);
        // A child of the button with the same size, so the word moves with it.
        auto& label = Box(buy, kLabelName, kBuySize, glm::vec2(0.f))
                          .AddComponent<Text>(std::string(kBuyLabel));
        label.SetFontSize(kBuyFontSize);
        label.SetColor(ScenePalette::kButtonLabel);
        cell.BuyButton = buy.AddComponent<Button>();
        auto& look = root.AddComponent<StoreCellLook>();
        // StoreCellLook shares the icon with BuildUiCell and alone holds the caption, which has no
        // text until the look names the kind.
        look.cell = cell;
        look.caption = caption;
        look.icon = icon;
    });
}

// The price table is taken by value and moved into the record, so the caller's StoreSection keeps
// its own copy. The disabled sprite is found by name, the icon's name plus the shared suffix, so a
// new icon needs both sprites.
UpgradeHex Record(UpgradeType type, std::string_view icon, std::vector<std::int32_t> cost) {
    return UpgradeHex{.Type = type,
                      .Icon = IconSprite(icon),
                      .Icon_Disable = IconSprite(std::string(icon) + std::string(kIconOffSuffix)),
                      .itemTemplate = {},
                      .Cost = std::move(cost)};
}

}  // namespace

GameObject& AddStorePanel(World& world, const StoreSection& store, Character& worker) {
    GameObject& panel = world.CreateObject<RectTransform>(std::string(kStorePanelName));
    panel.AddComponent<Canvas>().ScaleWithScreen(kLayoutShortSide);
    // Centred pivots: the cells stand about their parent's middle.
    const glm::vec2 middle = kPanelOffset + glm::vec2(0.f, 0.5f * kPanelSize.y);
    GameObject& frame = Box(panel, kBackgroundName, kPanelSize, middle);
    frame.AddComponent<Image>().SetColor(kPanelBackground);
    GameObject& cells = Box(panel, kStoreCellsName, kPanelSize, middle);
    // The anchors move to the middle of the canvas's lower edge. The position is set again after
    // them because it is measured from the anchors. Both parts get the same values, so the cells
    // stay over the background.
    for (GameObject* part : {&frame, &cells}) {
        RectOf(*part).SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
        RectOf(*part).SetAnchoredPosition(middle);
    }
    cells.AddComponent<LayoutGroup>(LayoutAxis::Horizontal);

    auto& ui = panel.AddComponent<BuildUi>();
    // CellTemplate works out each cell's place from its parent's child count, so nothing else
    // should be put under this object.
    ui.LayoutGroup = cells;
    ui.UiCellTemplate = CellTemplate();
    // Each kind must keep its own table: backpack capacity and worker speed have separate prices,
    // one per level.
    ui.upgradeHexes = {Record(UpgradeType::inventory, kBackpackIcon, store.capacityCosts),
                       Record(UpgradeType::speed, kBootsIcon, store.speedCosts)};
    // The worker and the store trigger are both linked to this one panel, the trigger later in
    // AddStoreTrigger.
    worker.gameObject().AddComponent<UiAbility>().BuildStoreUi = panel;
    return panel;
}

void AddStoreTrigger(World& world, const IslandData& island, const StoreSection& store,
                     GameObject& panel) {
    if (!store.hex)
        return;
    // The store's x is the axial q and its y the r. ReadStoreSection already refuses a hex the
    // island lacks, so a miss here means the section and the island do not belong together.
    const auto data = std::ranges::find_if(island.hexes, [at = *store.hex](const HexData& hex) {
        return hex.q == at.x && hex.r == at.y;
    });
    if (data == island.hexes.end())
        throw std::invalid_argument("No store hex " + std::to_string(store.hex->x) + ", " +
                                    std::to_string(store.hex->y) + " in " + island.source);
    // A hex in a region sits one level deeper: root/region/name, against root/name without one.
    // The path must match how the hexes were built.
    const std::string path = std::string(kIslandName) + "/" +
                             (data->region.empty() ? data->name : data->region + "/" + data->name);
    // Being in the island's data does not mean the object exists, so this also catches a call made
    // before the hexes are built.
    GameObject* hex = world.Find(path);
    if (!hex)
        throw std::invalid_argument("No store hex object at " + path);

    // Hung from the hex itself, not from its bought ground, so it does not depend on the ground
    // being shown.
    GameObject& trigger = world.CreateObject(std::string(kStoreTriggerName), &hex->transform());
    trigger.transform().SetLocalPosition({0.f, kHexGroundHeight, 0.f});
    trigger.SetLayer(ContentLayers::kBuildingVolume);
    auto& volume = trigger.AddComponent<SphereCollider>();
    volume.SetTrigger(true);
    // Scales with the island: a cell size of 2 would give a radius of 0.9.
    volume.SetRadius(kTriggerRadius * island.cellSize);
    trigger.AddComponent<BuildStoreLogic>().buildUi = panel;

    // The shop rides on the bought ground, so it shows once the hex is bought.
    const CheckStateAbility* machine = hex->GetComponent<CheckStateAbility>();
    // A hex without the state machine, or one whose visual is null, gets the trigger but no shop,
    // and nothing is thrown.
    if (GameObject* ground = machine ? machine->_visual.get() : nullptr) {
        GameObject& shop = world.CreateObject(std::string(kStoreLookName), &ground->transform());
        // Takes off the ground's own height, so the shop stands at kHexGroundHeight above the hex
        // wherever the ground rests. With a ground height of 0.3 and the ground at -0.2, the local
        // height would be 0.5.
        shop.transform().SetLocalPosition(
            {0.f, kHexGroundHeight - ground->transform().localPosition().y, 0.f});
        shop.transform().SetLocalScale(glm::vec3(island.cellSize));
        shop.AddComponent<MeshRenderer>(Mesh::FromModel(StoreModel()));
    }
}

}  // namespace hexisle
