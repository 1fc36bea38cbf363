// CollecterAbility: the worker turns touched resource pieces into coins and picks up building
// kits.
#pragma once

#include "platform/scene/ref.hpp"
#include "platform/services/signal.hpp"
#include "units/ability.hpp"
#include "world/character.hpp"

namespace hexisle {

class Collider;
class InventoryAbility;
class ResInventoryAbility;
class Transform;

// Contract: a full backpack refuses pieces, and a worker already carrying a kit leaves further
// kits where they lie; colliders with neither a Resource nor an Item are ignored.
class CollecterAbility : public Ability<Character> {
  public:
    // Designer-set.
    Ref<Transform> pointTransform;     // where kits ride
    Ref<Transform> pointResTransform;  // where pieces land

    [[nodiscard]] Transform* PointTransform() const { return pointTransform.get(); }
    [[nodiscard]] Transform* PointResTransform() const { return pointResTransform.get(); }

    void ColliderEnter(Collider& other);
    void CollectResources(Collider& other);
    void CollectBuildings(Collider& other);

  protected:
    void Initialize() override;
    void Dispose() override;

  private:
    Ref<InventoryAbility> _inventoryBuild;
    Ref<ResInventoryAbility> _inventoryRes;
    ScopedConnection _touched;
};

}  // namespace hexisle
