// UiAbility: the worker's creation builds its store panel once, hidden; a worker without a
// panel builds nothing.
#include "worker/ui_ability.hpp"

#include <gtest/gtest.h>

#include "interface/store/build_ui.hpp"
#include "interface/store/build_ui_cell.hpp"
#include "platform/scene/world.hpp"
#include "worker/player_config.hpp"
#include "world/character.hpp"

namespace hexisle {
namespace {

// Puts a worker with a UiAbility into a fresh world, with and without a store panel, and looks at
// the BuildUi instance and its cells. Closing the creation batch is what builds the panel, so
// everything the panel needs is set inside the batch's scope. This helper supplies the smallest
// cell template that the panel can fill.
Prefab Cell() {
    return Prefab("Cell", [](GameObject& root) { root.AddComponent<BuildUiCell>(); });
}

TEST(UiAbility, TheWorkersCreationBuildsItsStorePanelOnce) {
    World world;
    world.MakeCurrent();
    Ref<BuildUi> store;
    Ref<UiAbility> ui;
    {
        World::CreationBatch batch(world);
        world.CreateObject("PlayerConfig").AddComponent<PlayerConfig>().speed = {5.f, 6.f};
        GameObject& panel = world.CreateObject("BuildStoreUi");
        store = panel.AddComponent<BuildUi>();
        store->UiCellTemplate = Cell();
        // One upgrade is offered, so exactly one cell is expected.
        store->upgradeHexes = {UpgradeHex{.Type = UpgradeType::speed,
                                          .Icon = {},
                                          .Icon_Disable = {},
                                          .itemTemplate = {},
                                          .Cost = {10, 20}}};
        GameObject& worker = world.CreateObject("Worker");
        worker.AddComponent<Character>();
        ui = worker.AddComponent<UiAbility>();
        // Set after the component is added but before the batch closes, which is when the ability
        // looks for its panel.
        ui->BuildStoreUi = panel;
    }
    EXPECT_EQ(BuildUi::Instance(), store.get()) << "at creation, before any frame";
    EXPECT_EQ(store->cells.size(), 1u);
    EXPECT_FALSE(store->gameObject().activeSelf());
    world.Step(0.02f);
    // A second build would show up here as a second cell.
    EXPECT_EQ(store->cells.size(), 1u) << "initializing the ability builds nothing more";
}

TEST(UiAbility, AWorkerWithoutAPanelBuildsNothing) {
    World world;
    world.MakeCurrent();
    {
        World::CreationBatch batch(world);
        GameObject& worker = world.CreateObject("Worker");
        worker.AddComponent<Character>();
        worker.AddComponent<UiAbility>();
    }
    world.Step(0.02f);
    // This would also fail if a panel from an earlier test's world were still registered.
    EXPECT_EQ(BuildUi::Instance(), nullptr);
}

}  // namespace
}  // namespace hexisle
