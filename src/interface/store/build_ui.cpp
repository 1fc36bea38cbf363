// BuildUi: the store panel's cells, their refresh and the purchase of a level.
#include "interface/store/build_ui.hpp"

#include <limits>
#include <string>

#include "interface/store/build_ui_cell.hpp"
#include "interface/tab_res.hpp"
#include "interface/ui_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "production/resources_manager.hpp"
#include "worker/player_config.hpp"

namespace hexisle {
namespace {

// No balance reaches it, so a cell without a price for its level is never bought.
constexpr std::int32_t kUnpriced = std::numeric_limits<std::int32_t>::max();

}  // namespace

// Builds one cell per upgrade kind from a template, keeps its price and button in step with the
// worker's level and coins, and carries out purchases. Init registers the panel and calls
// AddUiCell, which prices a new cell through WriteCost and connects its button to ClickBuy. A
// purchase checks CanBuy, pays, raises the level, reprices the cell and ends in Enable, which
// rechecks the cells because they share one balance. The price is kept in the cell's Cost, so a
// level change must be followed by UpdateCostCell.
Ref<BuildUi> BuildUi::instance_;

void BuildUi::Init() {
    if (BuildUi* registered = instance_.get(); registered && registered != this) {
        world().Destroy(gameObject());
        return;
    }
    instance_ = this;
    world().DontDestroyOnLoad(gameObject());
    cells.clear();
    AddUiCell(UpgradeType::inventory);
    AddUiCell(UpgradeType::speed);
    gameObject().SetActive(false);
}

void BuildUi::Enable() {
    for (const Ref<BuildUiCell>& cell : cells)
        if (BuildUiCell* shown = cell.get())
            CheckCellBuy(*shown);
}

void BuildUi::AddUiCell(UpgradeType type) {
    // A kind that already has a live cell is skipped, so calling this twice for one kind adds no
    // duplicate.
    for (const Ref<BuildUiCell>& cell : cells)
        if (cell && cell->Equals(type))
            return;
    const UpgradeHex* record = FindUpgradeHex(type);
    if (!record || UiCellTemplate.IsEmpty())
        return;
    Transform* parent = LayoutGroup ? &LayoutGroup->transform() : nullptr;
    GameObject& copy = world().Instantiate(UiCellTemplate, parent);
    BuildUiCell* cell = copy.GetComponent<BuildUiCell>();
    if (!cell) {
        Log::Warning(std::string(kNoCellOnTemplate) + UiCellTemplate.name(), this);
        // The copy was already placed under the layout parent, so it is removed at once instead of
        // staying there as a stray child.
        world().DestroyImmediate(copy);
        return;
    }
    if (Image* icon = cell->IconImg.get())
        icon->SetSprite(record->Icon);
    cell->item = record->itemTemplate;
    cell->Type = type;
    // WriteCost finds the level through the cell's Type, so Type must be assigned first; otherwise
    // a speed cell would still carry the default kind and be priced at the backpack's level.
    WriteCost(*cell, *record);
    if (Button* buy = cell->BuyButton.get()) {
        // The listener holds Refs and tests both, so a click does nothing once the panel or the
        // cell is gone.
        buy->AddListener([panel = Ref<BuildUi>(this), clicked = Ref<BuildUiCell>(cell)] {
            if (panel && clicked)
                panel->ClickBuy(*clicked);
        });
    }
    cells.emplace_back(cell);
}

void BuildUi::CheckCellBuy(BuildUiCell& cell) const {
    const UpgradeHex* record = FindUpgradeHex(cell.Type);
    const bool buyable = CanBuy(cell);
    if (Image* icon = cell.IconImg.get(); icon && record)
        icon->SetSprite(buyable ? record->Icon : record->Icon_Disable);
    if (Button* buy = cell.BuyButton.get())
        buy->SetInteractable(buyable);
}

void BuildUi::ClickBuy(BuildUiCell& cell) {
    // The button's state dates from the last refresh, so the purchase is decided again from the
    // current balance and level. A true result also proves that ResourcesManager exists, which the
    // dereference below relies on.
    if (CanBuy(cell)) {
        ResourcesManager& coins = *ResourcesManager::Instance();
        // Payment comes before the level-up and the repricing, while Cost still holds the price
        // shown. With Cost {50, 120}, level 0 and 60 coins, 50 is taken; once the level reads 1,
        // the cell shows 120 and the remaining 10 coins no longer cover it.
        coins.SetSoftResource(coins.SoftResource() - cell.Cost);
        PlayerUpgradeType(cell.Type);
        UpdateCostCell(cell);
    } else {
        FlashCoinTab();
    }
    Enable();
}

void BuildUi::UpdateCostCell(BuildUiCell& cell) const {
    if (const UpgradeHex* record = FindUpgradeHex(cell.Type))
        WriteCost(cell, *record);
}

void BuildUi::PlayerUpgradeType(UpgradeType type) const {
    const PlayerConfig* config = PlayerConfig::Instance();
    if (!config)
        return;
    switch (type) {
        case UpgradeType::speed:
            config->SpeedLevelUp();
            break;
        case UpgradeType::inventory:
            config->ResInventoryLevelUp();
            break;
    }
}

std::int32_t BuildUi::GetLevelTypeUpgrade(UpgradeType type) const {
    const PlayerConfig* config = PlayerConfig::Instance();
    if (!config)
        return kNoLevel;
    switch (type) {
        case UpgradeType::speed:
            return config->SpeedLevel();
        case UpgradeType::inventory:
            return config->ResInventoryLevel();
    }
    return kNoLevel;
}

std::int32_t BuildUi::GetCountLevelTypeUpgrade(UpgradeType type) const {
    const PlayerConfig* config = PlayerConfig::Instance();
    if (!config)
        return kNoLevel;
    switch (type) {
        case UpgradeType::speed:
            return static_cast<std::int32_t>(config->speed.size());
        case UpgradeType::inventory:
            return static_cast<std::int32_t>(config->MaxCountResInventory.size());
    }
    return kNoLevel;
}

bool BuildUi::CheckLevelUpgrade(const BuildUiCell& cell) const {
    // Levels count from 0, so the last one is the count minus 1. With three configured entries,
    // level 1 gives 2 < 3 and can be raised, while level 2 gives 3 < 3 and cannot. Without a
    // PlayerConfig both values are -1, and 0 < -1 refuses as well.
    return GetLevelTypeUpgrade(cell.Type) + 1 < GetCountLevelTypeUpgrade(cell.Type);
}

const UpgradeHex* BuildUi::FindUpgradeHex(UpgradeType type) const {
    const UpgradeHex* found = nullptr;
    // The loop has no early exit: stopping at the first match would let the earlier of two
    // duplicate records win.
    for (const UpgradeHex& record : upgradeHexes)
        if (record.Type == type)
            found = &record;
    return found;
}

void BuildUi::WriteCost(BuildUiCell& cell, const UpgradeHex& record) const {
    const std::int32_t level = GetLevelTypeUpgrade(cell.Type);
    const std::optional<std::int32_t> price = record.CostAt(level);
    if (!price)
        Log::Warning(std::string(kNoPrice) + std::to_string(static_cast<int>(cell.Type)) + ": " +
                         std::to_string(level),
                     this);
    cell.Cost = price.value_or(kUnpriced);
    if (Text* label = cell.TextCost.get())
        label->SetText(price ? std::to_string(*price) : std::string());
}

bool BuildUi::CanBuy(const BuildUiCell& cell) const {
    const ResourcesManager* coins = ResourcesManager::Instance();
    return coins && coins->SoftResource() >= cell.Cost && CheckLevelUpgrade(cell);
}

void BuildUi::FlashCoinTab() {
    const UIManager* ui = UIManager::Instance();
    if (TabRes* tab = ui ? ui->GetTabRes(ResourceType::Coin) : nullptr)
        tab->ShowTab();
}

}  // namespace hexisle
