// The bonus offers on a small production scene: the manager with its two countdown tabs, the
// three scheduled offer panels (inactive, as a designer leaves them) with buttons and labels, a
// coin template flying to the coin tab, and a wheat farm whose stock starts at 20 units (worth
// 40 coins). Stepped in frames of 1/32 s.
#pragma once

#include <string>
#include <vector>

#include "../../production/fixture/production_fixture.hpp"
#include "interface/coin_ui.hpp"
#include "interface/offers/pop_up_boost.hpp"
#include "interface/offers/pop_up_collect_all.hpp"
#include "interface/offers/pop_up_increase.hpp"
#include "interface/pop_up_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "production/show_fx_ability.hpp"

namespace hexisle::offers_test {

using production_test::kFrame;

// A ready-made scene for the offer tests, with every reference between manager, panels, tabs and
// farm set in code as it would be in an editor. The constructor only builds and wires; StartUp
// must follow before a test relies on the stock. Tests then open a panel by activating it or let
// the schedule do so, click its buttons, step time with Seconds and read the result through the
// small accessors. The world inside the scene member owns the objects, and the rig keeps only
// references to them.
inline constexpr int kFarmUnits = 20;  // wheat worth 2: 40 coins
// The first row starts at 0, so every hex count falls in some band; on this small scene the offers
// show its 60 s.
inline const std::vector<TimeConfig> kLengths{{0, 60.f}, {10, 90.f}, {20, 120.f}};

inline Prefab FlyingCoin() {
    return Prefab("Coin", [](GameObject& root) { root.AddComponent<CoinUi>(); });
}

class OffersRig {
  public:
    OffersRig() {
        World& world = scene.world;
        // The batch lasts until the constructor ends, so all wiring, and the switching off of the
        // panels, falls inside it. Keep new objects within this scope.
        World::CreationBatch batch(world);
        GameObject& canvas = world.CreateObject("Canvas");
        coinTab = world.CreateObject("CoinTab", &canvas.transform()).transform();
        coinTab->SetPosition({300.f, 500.f, 0.f});

        auto& offers = world.CreateObject("PopUpManager").AddComponent<PopUpManager>();
        manager = offers;
        // The tabs are placed by the manager's own index constants, the same ones that the tests
        // pass to tab().
        offers.tabs[PopUpManager::kBoostTab].Tab = AddTab(canvas, "BoostTab");
        offers.tabs[PopUpManager::kIncreaseTab].Tab = AddTab(canvas, "IncreaseTab");

        GameObject& collectPanel = world.CreateObject("PopUpCollectAll", &canvas.transform());
        auto& collectAll = collectPanel.AddComponent<PopUpCollectAll>();
        collectAll.ButtonCollectAll = AddButton(collectPanel, "CollectAll");
        collectAll.ButtonReject = AddButton(collectPanel, "NoThanks");
        collectAll.TextAll = AddText(collectPanel, "All");
        collectAll.TextNoThx = AddText(collectPanel, "NoThx");
        collectAll.CoinTemplate = FlyingCoin();
        // The coins' destination is the tab placed at (300, 500) above, away from the panels, so a
        // flight covers a real distance.
        collectAll.target = coinTab;
        collect = collectAll;
        offers.popUpCollect = collectAll;

        GameObject& boostPanel = world.CreateObject("PopUpBoost", &canvas.transform());
        auto& boostOffer = boostPanel.AddComponent<PopUpBoost>();
        boostOffer.GetBoostButton = AddButton(boostPanel, "GetBoost");
        SetUpTimed(boostOffer, boostPanel);
        boost = boostOffer;
        offers.popUpBoost = boostOffer;

        GameObject& increasePanel = world.CreateObject("PopUpIncrease", &canvas.transform());
        auto& increaseOffer = increasePanel.AddComponent<PopUpIncrease>();
        increaseOffer.GetIncreaseButton = AddButton(increasePanel, "GetIncrease");
        SetUpTimed(increaseOffer, increasePanel);
        increase = increaseOffer;
        offers.popUpIncrease = increaseOffer;

        // Switched off only after all fields are set, so the first activation by a test or the
        // schedule finds a complete panel.
        for (GameObject* panel : {&collectPanel, &boostPanel, &increasePanel})
            panel->SetActive(false);

        Build& building = scene.AddBuilding({.name = "Farm"});
        farm = building;
        GameObject& effect = world.CreateObject("BoostFx", &building.transform());
        // The effect starts hidden, so a test that sees it active knows that an increase has
        // turned it on.
        effect.SetActive(false);
        auto& show = building.gameObject().AddComponent<ShowFxAbility>();
        show.Fx = effect;
        fx = effect;
    }

    // After the first frame, so the farm's stock has read its (empty) store.
    void StartUp() {
        scene.Frames(1);
        // Each call adds a single unit, hence the loop: 20 calls for 20 wheat, or 40 coins.
        for (int i = 0; i < kFarmUnits; ++i)
            stock().AddResource(ResourceType::Wheat);
    }
    void Seconds(float seconds) { scene.Seconds(seconds); }

    // The result is dereferenced unchecked, so the farm must carry this ability. The same holds
    // for the generator below.
    [[nodiscard]] BuildInventory& stock() const { return *farm->GetAbility<BuildInventory>(); }
    [[nodiscard]] AutoMining& generator() const { return *farm->GetAbility<AutoMining>(); }
    [[nodiscard]] float timeScale() { return scene.world.clock().timeScale(); }
    // Reads the panel's own flag and not that of its parents, which is the flag that opening and
    // closing change.
    [[nodiscard]] static bool Open(const Component& offer) {
        return offer.gameObject().activeSelf();
    }
    [[nodiscard]] TabBoost& tab(std::size_t index) const { return *manager->tabs[index].Tab; }
    // Landed coins wait in the pool inactive and are not found by this search, so the count drops
    // to zero once all have arrived.
    [[nodiscard]] int flyingCoins() const {
        return static_cast<int>(scene.world.FindObjectsOfType<CoinUi>().size());
    }

    // Declared first, so it is built before the constructor body uses it and destroyed after the
    // references below, which point into its world.
    production_test::ProductionFixture scene;
    Ref<PopUpManager> manager;
    Ref<PopUpCollectAll> collect;
    Ref<PopUpBoost> boost;
    Ref<PopUpIncrease> increase;
    Ref<Transform> coinTab;
    Ref<Build> farm;
    Ref<GameObject> fx;

  private:
    Button& AddButton(GameObject& panel, std::string name) {
        return scene.world.CreateObject(std::move(name), &panel.transform()).AddComponent<Button>();
    }
    Text& AddText(GameObject& panel, std::string name) {
        return scene.world.CreateObject(std::move(name), &panel.transform()).AddComponent<Text>();
    }
    // The tab is left inactive, which means that its bonus is not running; taking the offer
    // activates it.
    TabBoost& AddTab(GameObject& canvas, std::string name) {
        GameObject& object = scene.world.CreateObject(std::move(name), &canvas.transform());
        auto& tab = object.AddComponent<TabBoost>();
        tab.Text = AddText(object, "Time");
        object.SetActive(false);
        return tab;
    }
    // The part that boost and increase share. The panel is passed along so that the label and the
    // button become its children and show and hide with it.
    void SetUpTimed(TimedBonusOffer& offer, GameObject& panel) {
        offer.TimeConfigs = kLengths;
        offer.TextTime = AddText(panel, "Time");
        offer.RejectButton = AddButton(panel, "Reject");
    }
};

}  // namespace hexisle::offers_test
