// AutoMining: a generator's production: one piece per period of its level, into the stock, with
// a floating "+N" coin text over the building.
#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/routines/routine.hpp"
#include "platform/scene/ref.hpp"
#include "units/ability.hpp"
#include "world/build.hpp"
#include "world/i_production.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class BuildInventory;
class GameObject;
class PoolManager;
struct ResourcesContainer;

// Contract:
// - Production starts once (before the first frame on an Open hex, or from Build::PlayBuild) and
//   never stops; a second start is ignored.
// - Each tick begins a full period divided by the divider in force at that moment, without the
//   overshoot, so a divider change takes effect at the next tick and a long frame makes one
//   piece.
// - Ticks do nothing while the hex's building type is not Generator.
class AutoMining : public Ability<Build>, public IProduction {
  public:
    // Where the "+N" text appears, from the building holder's position.
    static constexpr glm::vec3 kTextOffset{0.f, 2.f, -2.f};

    // Designer-set.
    std::shared_ptr<const ResourcesContainer> _resources;
    Ref<BuildInventory> _buildInventory;
    ResourceType _resourceType = ResourceType::Coin;
    Ref<GameObject> _worker;  // may be absent

    float timeDivider = 1.f;  // the boost offer sets it

    // Named ResourceType in the game's design, which would hide the enumeration in this class.
    [[nodiscard]] ResourceType resourceType() const noexcept { return _resourceType; }
    [[nodiscard]] float timer() const noexcept { return _timer; }
    [[nodiscard]] bool IsMining() const;

    void StartMiningResource() override;
    void UpdateTimeAutoMining();
    void MiningResource();

    void Start() override;

  protected:
    void Initialize() override;

  private:
    Routine MiningResourcePerTime();

    float _timer = 0.f;
    RoutineHandle routine_mining;
    Ref<PoolManager> _poolManager;
};

}  // namespace hexisle
