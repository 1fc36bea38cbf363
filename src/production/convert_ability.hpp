// ConvertAbility: a converter or shop takes the worker's pieces of its input resource when the
// worker walks onto its hex, paying them out as they land, and points at that resource's tab.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/ref.hpp"
#include "platform/services/signal.hpp"
#include "units/ability.hpp"
#include "world/build.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class Collider;
class PoolManager;
class UICanvasAddResource;
struct ResourcesContainer;

// Contract:
// - Acts only when buildType equals the building hex's buildType, so one class serves
//   converters and shops.
// - The worker's first report on a hex only marks it as the worker's last converter; the next
//   report for the same hex delivers. Visiting another converter starts the sequence again.
// - A delivery moves every listed piece of resource_type to the building (paid on landing,
//   left where it lands), clears that counter, and flashes that resource's tab when no such
//   piece is left in the backpack, which is always so after a delivery.
class ConvertAbility : public Ability<Build> {
  public:
    // Designer-set.
    std::shared_ptr<const ResourcesContainer> _resources;
    ResourceType resource_type = ResourceType::Coin;
    BuildType buildType = BuildType::none;
    Ref<UICanvasAddResource> _canvasAddRes;  // not used

    // For run reports, raised only when someone listens and a delivery took pieces: how many,
    // and the coins their landings pay.
    Signal<std::int32_t, std::int32_t> OnDelivered;

    // The argument is not read: the hex's own building type decides.
    [[nodiscard]] bool CkeckBuildByTypeHex(BuildType type) const;
    // Relayed from the hex's purchase trigger.
    void ColliderEnter(Collider& other);

  protected:
    void Initialize() override;
    void Dispose() override;

  private:
    Ref<PoolManager> _poolManager;  // taken for the design's sake; deliveries make no pieces
    ScopedConnection _entered;
};

}  // namespace hexisle
