// UpgradeAbility: a hex takes the building kit the worker brings and becomes that building type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ref.hpp"
#include "platform/services/signal.hpp"
#include "units/ability.hpp"
#include "world/hex.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class Collider;
class Item;
class Resource;

// Contract: only an Open hex takes a kit, only the worker's first kit, and only one meant for
// this hex's kind: a converter or shop hex takes any such kit, a hex awaiting a kit only a kit of
// the awaited building type. No trigger is bound here: the scene decides what calls
// ColliderEnter.
// A hex awaiting a kit has no building type until the kit lands: otherwise its building would
// rise at purchase and the kit would change nothing. The landing is stored under the hex's name
// and read back before the registry restores the hex, so the building rises again after a
// restart and the kit that lay for it is gone. A hex that comes back built without a stored
// delivery (a game saved before its kit existed) keeps its building: it takes the awaited type
// as if the kit had landed, and the kit leaves play.
class UpgradeAbility : public Ability<Hex> {
  public:
    static constexpr std::string_view kHasItemLog = "Iteam > 0";
    static constexpr std::string_view kMoveLog = "Iteam Move To";
    static constexpr std::string_view kDeliveredKey = "hex_kit_delivered_";

    // Designer-set; nothing reads them on the delivery path.
    ResourceType _resourceType = ResourceType::Coin;
    std::vector<Ref<Resource>> resources;
    // Designer-set for a hex whose building comes as a kit: the building type it waits for and
    // the kit that lies for it.
    BuildType awaitedBuildType = BuildType::none;
    Ref<Item> awaitedKit;

    void ColliderEnter(Collider& other);
    // Open, awaiting, and the kit fits: where scripted play carries a kit.
    [[nodiscard]] bool WaitsFor(const Item& kit) const;
    // Called by the kit's flight when it lands here: the delivery is stored and, on a hex that
    // awaited it, the hex enters its state again so its building rises with its purchase panel.
    void KitLanded();

    // Raised when a landed kit has raised the building the hex awaited, for whoever reacts to a
    // new building (the refund offer).
    Signal<> BuildingRaised;

    [[nodiscard]] std::string DeliveredKey() const;

    void Update() override;

  protected:
    void Initialize() override;

  private:
    void RemoveAwaitedKit();
    [[nodiscard]] bool TakesKits() const;
    [[nodiscard]] bool Fits(const Item& kit) const;
};

}  // namespace hexisle
