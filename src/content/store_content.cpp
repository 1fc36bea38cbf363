// The store panel laid out for a phone held upright, and the store hex's trigger volume.
#include "content/store_content.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/content_layers.hpp"
#include "content/hex_prefab.hpp"
#include "content/interface_boxes.hpp"
#include "content/island_regions.hpp"
#include "content/scene_palette.hpp"
#include "interface/store/build_store_logic.hpp"
#include "interface/store/build_ui.hpp"
#include "interface/store/build_ui_cell.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "worker/character.hpp"
#include "worker/ui_ability.hpp"

namespace hexisle {
namespace {

constexpr glm::vec2 kPanelSize{520.f, 300.f};
constexpr glm::vec2 kPanelOffset{0.f, -220.f};
constexpr glm::vec2 kCellSize{220.f, 260.f};
constexpr float kCellSpacing = 240.f;
constexpr glm::vec2 kIconSize{120.f, 120.f};
constexpr glm::vec2 kCostSize{200.f, 48.f};
constexpr glm::vec2 kBuySize{180.f, 60.f};
constexpr int kCostFontSize = 32;
constexpr Color kPanelBackground{0.f, 0.f, 0.f, 0.55f};
constexpr Color kCellBackground{1.f, 1.f, 1.f, 0.15f};
constexpr float kTriggerRadius = 0.45f;  // of the cell size: the worker must step onto the hex

constexpr std::string_view kBackgroundName = "Background";
constexpr std::string_view kIconName = "Icon";
constexpr std::string_view kCostName = "Cost";
constexpr std::string_view kBuyName = "Buy";
constexpr std::string_view kBackpackIcon = "store_backpack";
constexpr std::string_view kBootsIcon = "store_boots";
constexpr std::string_view kDisabledSuffix = "_off";

// The cells' parent is not laid out for plain roots, so each cell steps right of the one
// before it when it is made.
Prefab CellTemplate() {
    return Prefab(std::string(kStoreCellName), [](GameObject& root) {
        const int index =
            root.transform().parent() ? root.transform().parent()->childCount() - 1 : 0;
        root.transform().SetLocalPosition(
            {kCellSpacing * (static_cast<float>(index) - 0.5f), 0.f, 0.f});
        auto& cell = root.AddComponent<BuildUiCell>();
        Box(root, kBackgroundName, kCellSize, glm::vec2(0.f))
            .AddComponent<Image>()
            .SetColor(kCellBackground);
        cell.IconImg = Box(root, kIconName, kIconSize, {0.f, 50.f}).AddComponent<Image>();
        auto& cost = Box(root, kCostName, kCostSize, {0.f, -40.f}).AddComponent<Text>();
        cost.SetFontSize(kCostFontSize);
        cost.SetColor(ScenePalette::kButtonLabel);
        cell.TextCost = cost;
        GameObject& buy = Box(root, kBuyName, kBuySize, {0.f, -100.f});
        buy.AddComponent<Image>().SetColor(ScenePalette::kPanel);
        cell.BuyButton = buy.AddComponent<Button>();
    });
}

UpgradeHex Record(UpgradeType type, std::string_view icon, std::vector<std::int32_t> cost) {
    const std::string name(icon);
    return UpgradeHex{.Type = type,
                      .Icon = Sprite{name},
                      .Icon_Disable = Sprite{name + std::string(kDisabledSuffix)},
                      .itemTemplate = {},
                      .Cost = std::move(cost)};
}

}  // namespace

GameObject& AddStorePanel(World& world, const StoreSection& store, Character& worker) {
    GameObject& panel = world.CreateObject<RectTransform>(std::string(kStorePanelName));
    panel.AddComponent<Canvas>();
    GameObject& frame = Box(panel, kBackgroundName, kPanelSize, kPanelOffset);
    frame.AddComponent<Image>().SetColor(kPanelBackground);
    GameObject& cells = Box(panel, kStoreCellsName, kPanelSize, kPanelOffset);
    cells.AddComponent<LayoutGroup>(LayoutAxis::Horizontal);

    auto& ui = panel.AddComponent<BuildUi>();
    ui.LayoutGroup = cells;
    ui.UiCellTemplate = CellTemplate();
    ui.upgradeHexes = {Record(UpgradeType::inventory, kBackpackIcon, store.capacityCosts),
                       Record(UpgradeType::speed, kBootsIcon, store.speedCosts)};
    worker.gameObject().AddComponent<UiAbility>().BuildStoreUi = panel;
    return panel;
}

void AddStoreTrigger(World& world, const IslandData& island, const StoreSection& store,
                     GameObject& panel) {
    if (!store.hex)
        return;
    const auto data = std::ranges::find_if(island.hexes, [at = *store.hex](const HexData& hex) {
        return hex.q == at.x && hex.r == at.y;
    });
    if (data == island.hexes.end())
        throw std::invalid_argument("No store hex " + std::to_string(store.hex->x) + ", " +
                                    std::to_string(store.hex->y) + " in " + island.source);
    const std::string path = std::string(kIslandName) + "/" +
                             (data->region.empty() ? data->name : data->region + "/" + data->name);
    GameObject* hex = world.Find(path);
    if (!hex)
        throw std::invalid_argument("No store hex object at " + path);

    GameObject& trigger = world.CreateObject(std::string(kStoreTriggerName), &hex->transform());
    trigger.transform().SetLocalPosition({0.f, kHexGroundHeight, 0.f});
    trigger.SetLayer(ContentLayers::kBuildingVolume);
    auto& volume = trigger.AddComponent<SphereCollider>();
    volume.SetTrigger(true);
    volume.SetRadius(kTriggerRadius * island.cellSize);
    trigger.AddComponent<BuildStoreLogic>().buildUi = panel;
}

}  // namespace hexisle
