// CollecterAbility: pick-ups of pieces and kits touched by the worker.
#include "worker/collecter_ability.hpp"

#include "platform/physics/collider.hpp"
#include "platform/scene/game_object.hpp"
#include "production/build_inventory.hpp"
#include "production/item.hpp"
#include "production/mini_move_to_ability.hpp"
#include "production/res_move_to_ability.hpp"
#include "production/resource.hpp"
#include "worker/char_trigger_ability.hpp"
#include "worker/inventory_ability.hpp"
#include "worker/res_inventory_ability.hpp"

namespace hexisle {

// Turns the touches reported by CharTriggerAbility into pick-ups. Initialize looks up both
// inventories and subscribes to the touch signal; each collider is then tried as a resource piece
// and after that as a kit. Whatever is accepted enters its inventory first and starts its flight
// second. Dispose drops the subscription, whose callback captures this object.
void CollecterAbility::Initialize() {
    Character& worker = *unit();
    _inventoryBuild = worker.GetAbility<InventoryAbility>();
    _inventoryRes = worker.GetAbility<ResInventoryAbility>();
    if (CharTriggerAbility* touch = worker.GetAbility<CharTriggerAbility>())
        _touched = touch->ColliderEnter.Connect([this](Collider& other) { ColliderEnter(other); });
}

void CollecterAbility::Dispose() {
    _touched.Reset();
}

void CollecterAbility::ColliderEnter(Collider& other) {
    CollectResources(other);
    CollectBuildings(other);
}

void CollecterAbility::CollectResources(Collider& other) {
    Resource* piece = other.gameObject().GetComponent<Resource>();
    ResInventoryAbility* backpack = _inventoryRes.get();
    if (!piece || !backpack || backpack->IsMaxResources())
        return;
    // Added before the flight starts; a piece without ResMoveToAbility is still added but gets no
    // flight and stays in its BuildInventory.
    backpack->AddItem(*piece);
    auto* flight = piece->GetAbility<ResMoveToAbility>();
    if (!flight)
        return;
    if (BuildInventory* stock = flight->_buildInventory.get())
        stock->RemoveItem(*piece);
    Transform* point = pointResTransform.get();
    // With no landing point the piece heads for the worker's position at this moment, and the
    // target passed along is null.
    const glm::vec3 landing = point ? point->position() : transform().position();
    flight->MoveTo({.position = landing,
                    .targetTransform = point,
                    .resInventory = backpack,
                    .isNeedDestroy = true});
}

void CollecterAbility::CollectBuildings(Collider& other) {
    Item* kit = other.gameObject().GetComponent<Item>();
    InventoryAbility* kits = _inventoryBuild.get();
    if (!kit || !kits || !kits->Items().empty())
        return;
    kits->AddIteam(*kit);
    Transform* point = pointTransform.get();
    // The list was empty before AddIteam, so the size passed is 1. The kit stays listed even when
    // no flight can start.
    if (auto* flight = kit->GetAbility<MiniMoveToAbility>(); flight && point)
        flight->MoveTo(*point, static_cast<std::int32_t>(kits->Items().size()), nullptr, false,
                       true);
}

}  // namespace hexisle
