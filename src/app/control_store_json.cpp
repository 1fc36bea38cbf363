// The store document, read from the registered store panel.
#include "app/control_store_json.hpp"

#include "app/control_paths.hpp"
#include "interface/store/build_store_logic.hpp"
#include "interface/store/build_ui.hpp"
#include "interface/store/build_ui_cell.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "world/hex.hpp"

namespace hexisle {
namespace {

// Builds the store's part of the state document. StoreJson takes the panel from
// BuildUi::Instance(), turns its cells into objects through CellJson and adds the id of the hex
// that the store's trigger sits under. Levels come from the panel, price and kind from the cell,
// and the balance from the caller.
std::string_view KindName(UpgradeType type) {
    return type == UpgradeType::speed ? kSpeedCellName : kInventoryCellName;
}

Json CellJson(const BuildUi& store, const BuildUiCell& cell, int coins) {
    // A cell without a button still gets an entry, with "interactable" false and "button" null.
    const Button* buy = cell.BuyButton.get();
    // "canBuy" is worked out afresh from `coins`, while "interactable" reports the button's own
    // state, so the two can differ. A balance equal to the price is enough.
    return {{"name", KindName(cell.Type)},
            {"level", store.GetLevelTypeUpgrade(cell.Type)},
            {"levels", store.GetCountLevelTypeUpgrade(cell.Type)},
            {"price", cell.Cost},
            {"canBuy", coins >= cell.Cost && store.CheckLevelUpgrade(cell)},
            {"interactable", buy && buy->IsInteractable()},
            {"button", buy ? Json(TapPath(buy->gameObject())) : Json(nullptr)}};
}

Json StoreHexId(World& world) {
    const BuildStoreLogic* trigger = world.FindObjectOfType<BuildStoreLogic>(true);
    const Hex* hex = trigger ? trigger->GetComponentInParent<Hex>() : nullptr;
    return hex ? Json(hex->hexId) : Json(nullptr);
}

}  // namespace

Json StoreJson(World& world, int coins) {
    const BuildUi* store = BuildUi::Instance();
    if (!store)
        return nullptr;
    Json cells = Json::array();
    // Empty references are skipped, so a position in the array need not match the panel's index.
    for (const Ref<BuildUiCell>& entry : store->cells)
        if (const BuildUiCell* cell = entry.get())
            cells.push_back(CellJson(*store, *cell, coins));
    return {{"hex", StoreHexId(world)},
            {"open", store->gameObject().activeInHierarchy()},
            {"cells", std::move(cells)}};
}

}  // namespace hexisle
