// BuildUi: the worker upgrade store panel: one cell per upgrade kind, priced from the worker's
// stored levels, buying a level when the balance covers it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "interface/store/upgrade_hex.hpp"
#include "interface/store/upgrade_type.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/prefab.hpp"
#include "platform/scene/ref.hpp"
#include "worker/i_store_panel.hpp"

namespace hexisle {

class BuildUiCell;
class Character;
class GameObject;

// Contract:
// - Init, once, from the worker's UiAbility: the first panel registers and survives scene loads;
//   a later one destroys itself. The cells (backpack first) are made under LayoutGroup and the
//   panel is hidden until the store's trigger shows it.
// - The cells are refreshed only by Enable (the store's trigger, on entry) and after each
//   purchase attempt; coins arriving meanwhile do not touch them.
// - A refused purchase (too few coins, no next level) charges nothing and flashes the coin tab.
// - Of two records of one kind in upgradeHexes the later one wins, wherever a record is looked up.
// - A level outside its kind's Cost table logs a warning and leaves that cell blank and never
//   buyable, rather than reading past the table.
// - Levels come from PlayerConfig and coins from ResourcesManager; without either nothing is
//   bought and levels read as -1 (no level).
class BuildUi : public Behaviour, public IStorePanel {
  public:
    static constexpr std::string_view kNoPrice = "BuildUi: no price for the level of ";
    static constexpr std::string_view kNoCellOnTemplate = "BuildUi: no BuildUiCell on ";
    static constexpr std::int32_t kNoLevel = -1;

    // Designer-set.
    Ref<GameObject> LayoutGroup;  // the cells' parent, in creation order
    Prefab UiCellTemplate;        // a BuildUiCell on its root
    Ref<GameObject> NothObject;   // not used
    std::vector<UpgradeHex> upgradeHexes;

    Ref<Character> _character;  // set by the store's trigger on entry
    std::vector<Ref<BuildUiCell>> cells;

    // The registered panel; none before Init.
    [[nodiscard]] static BuildUi* Instance() noexcept { return instance_.get(); }

    void Init() override;
    void Enable();
    void AddUiCell(UpgradeType type);
    void CheckCellBuy(BuildUiCell& cell) const;
    void ClickBuy(BuildUiCell& cell);
    void UpdateCostCell(BuildUiCell& cell) const;
    void PlayerUpgradeType(UpgradeType type) const;
    [[nodiscard]] std::int32_t GetLevelTypeUpgrade(UpgradeType type) const;
    [[nodiscard]] std::int32_t GetCountLevelTypeUpgrade(UpgradeType type) const;
    [[nodiscard]] bool CheckLevelUpgrade(const BuildUiCell& cell) const;

  private:
    // The last record of `type`; none when there is none.
    [[nodiscard]] const UpgradeHex* FindUpgradeHex(UpgradeType type) const;
    // The record's price at the current level into the cell; a level outside the table logs,
    // leaves the cell unpriced (never affordable) and blank.
    void WriteCost(BuildUiCell& cell, const UpgradeHex& record) const;
    // The balance covers the cell's price and a next level exists.
    [[nodiscard]] bool CanBuy(const BuildUiCell& cell) const;
    static void FlashCoinTab();

    static Ref<BuildUi> instance_;
};

}  // namespace hexisle
