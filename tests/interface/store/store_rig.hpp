// A small store scene: the worker's levels (three of each kind), the coin balance with its label
// and sliding coin tab, the store panel with a cell template, and the player-steered worker
// whose UiAbility builds the panel; a store trigger volume stands away from the worker.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interface/store/build_store_logic.hpp"
#include "interface/store/build_ui.hpp"
#include "interface/store/build_ui_cell.hpp"
#include "interface/tab_res.hpp"
#include "interface/ui_manager.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "production/resources_manager.hpp"
#include "worker/inventory_ability.hpp"
#include "worker/phys_move_ability.hpp"
#include "worker/player_config.hpp"
#include "worker/ui_ability.hpp"
#include "world/character.hpp"

namespace hexisle::store_test {

inline constexpr float kFrame = 0.02f;
// The two cost lists share no number, so a price seen in a test tells both the kind and the level
// it belongs to.
inline const std::vector<std::int32_t> kBackpackCost{100, 250, 600};
inline const std::vector<std::int32_t> kSpeedCost{80, 200, 500};
inline constexpr glm::vec3 kStoreAt{10.f, 0.f, 0.f};
inline constexpr glm::vec3 kAway{-10.f, 0.f, 0.f};

// The disabled icon's name is derived from the enabled one: "boots" gives "boots_off", so a test
// can tell the two by name.
inline UpgradeHex Record(UpgradeType type, std::vector<std::int32_t> cost,
                         const std::string& icon) {
    return UpgradeHex{.Type = type,
                      .Icon = Sprite{icon},
                      .Icon_Disable = Sprite{icon + "_off"},
                      .itemTemplate = {},
                      .Cost = std::move(cost)};
}

// The builder captures nothing and takes the world from the root it is given, so the template does
// not depend on the rig. Each part is a child of that root and belongs to its cell alone.
inline Prefab CellTemplate() {
    return Prefab("StoreCell", [](GameObject& root) {
        World& world = root.world();
        auto& cell = root.AddComponent<BuildUiCell>();
        cell.IconImg = world.CreateObject("Icon", &root.transform()).AddComponent<Image>();
        cell.TextCost = world.CreateObject("Cost", &root.transform()).AddComponent<Text>();
        cell.BuyButton = world.CreateObject("Buy", &root.transform()).AddComponent<Button>();
    });
}

struct StoreRig {
    // Declared first and so destroyed last: the references below go away before the world that
    // holds their objects.
    World world;
    Ref<PlayerConfig> config;
    Ref<ResourcesManager> coins;
    Ref<TabRes> coinTab;
    Ref<Text> coinLabel;
    Ref<GameObject> panel;
    Ref<GameObject> layout;
    Ref<BuildUi> store;
    Ref<Character> worker;
    Ref<PhysMoveAbility> movement;
    Ref<InventoryAbility> kits;
    Ref<BuildStoreLogic> storeHex;

    // `designer` may change the panel's records before the scene wakes.
    template <class Designer>
    StoreRig(std::int32_t balance, Designer&& designer) {
        world.MakeCurrent();
        // The balance is stored before the manager is created, so the manager can start from it as
        // from an earlier session, with no coin change during the test.
        world.System<SettingsSystem>().store().SetInt(ResourcesManager::kSoftKey, balance);
        {
            // The inner scope closes the batch before the first frame. Build runs first because
            // the designer needs the store it creates.
            World::CreationBatch batch(world);
            Build();
            designer(*store);
        }
        // The first frame is part of the set-up, so a test begins with a scene that has already
        // run.
        world.Step(kFrame);
    }
    // Delegates with a designer that changes nothing, which leaves the records as Build wrote
    // them.
    explicit StoreRig(std::int32_t balance = 0) : StoreRig(balance, [](BuildUi&) {}) {}

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kFrame);
    }
    // Colliders without a body are re-read only when told.
    void WalkTo(glm::vec3 at) {
        // The worker is placed at the spot directly, without crossing the ground between. The sync
        // must follow the move and come before the frames, or they would run with its collider at
        // the old place.
        worker->transform().SetPosition(at);
        world.System<PhysicsWorld>().SyncTransforms();
        Frames(2);
    }
    // Asks the manager and not the label, so a test can compare what is owned with what is
    // displayed.
    [[nodiscard]] std::int32_t balance() const { return coins->SoftResource(); }
    // The index is checked: asking for a cell the panel has not built throws instead of reading
    // past the list.
    [[nodiscard]] BuildUiCell& cell(std::size_t index) const { return *store->cells.at(index); }

  private:
    void Build() {
        auto& levels = world.CreateObject("PlayerConfig").AddComponent<PlayerConfig>();
        // Three entries here, in the capacities below and in each cost list; keep the lengths in
        // step when adding a level.
        levels.speed = {6.f, 7.f, 8.f};
        levels.MaxCountResInventory = {10, 15, 20};
        config = levels;
        coins = world.CreateObject("ResourcesManager").AddComponent<ResourcesManager>();

        GameObject& tab = world.CreateObject("CoinTab");
        coinTab = tab.AddComponent<TabRes>();
        coinTab->VisTransform = world.CreateObject("Visual", &tab.transform()).transform();
        coinLabel = world.CreateObject("CoinLabel").AddComponent<Text>();
        auto& ui = world.CreateObject("UIManager").AddComponent<UIManager>();
        // The manager lists this one tab, so coins are the only resource kind with a display in
        // this scene.
        ui.Tabs_Res = {coinTab};
        ui.Text_SoftResource = coinLabel;

        GameObject& storeUi = world.CreateObject("BuildStoreUi");
        // The panel and the store are one object, seen as a GameObject and as its BuildUi;
        // deactivating the panel therefore also stops the store component.
        panel = storeUi;
        layout = world.CreateObject("Cells", &storeUi.transform());
        store = storeUi.AddComponent<BuildUi>();
        store->LayoutGroup = layout;
        store->UiCellTemplate = CellTemplate();
        // Backpack first, boots second: a designer that picks a record by index depends on this
        // order.
        store->upgradeHexes = {Record(UpgradeType::inventory, kBackpackCost, "backpack"),
                               Record(UpgradeType::speed, kSpeedCost, "boots")};

        GameObject& body = world.CreateObject("Worker");
        body.SetTag(std::string(Character::kPlayerTag));
        body.transform().SetPosition(kAway);
        body.AddComponent<SphereCollider>().SetRadius(0.5f);
        worker = body.AddComponent<Character>();
        // Set this late because the worker has to exist first, while the levels were created at
        // the top.
        levels.Player = worker;
        movement = body.AddComponent<PhysMoveAbility>();
        kits = body.AddComponent<InventoryAbility>();
        // The panel is handed to the worker's ability; the store volume below gets no reference to
        // it.
        body.AddComponent<UiAbility>().BuildStoreUi = panel;

        GameObject& hex = world.CreateObject("StoreHex");
        hex.transform().SetPosition(kStoreAt);
        auto& volume = hex.AddComponent<SphereCollider>();
        // A trigger reports overlaps without pushing bodies away, so the worker can stand at the
        // very centre of the store.
        volume.SetTrigger(true);
        volume.SetRadius(2.f);
        storeHex = hex.AddComponent<BuildStoreLogic>();
    }
};

}  // namespace hexisle::store_test
