// MiningAnimateAbility: the worker's mining motion near working hexes, and the pieces that
// spring from them towards the worker.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/prefab.hpp"
#include "platform/scene/ref.hpp"
#include "units/ability.hpp"
#include "world/character.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class Animator;
class Hex;
class Resource;

// Contract:
// - A working hex has a building and is Open or Construct; the first one in `hexes` wins.
// - The entry points are for designer bindings (animation events); nothing in the game calls
//   them. A full backpack refuses mining with a log line.
// - Templates and parameter names are indexed by HexType; a missing entry is designer data and
//   is logged instead of read.
class MiningAnimateAbility : public Ability<Character> {
  public:
    static constexpr std::string_view kInventoryMaxLog = "ResInventoryMax!";
    static constexpr std::string_view kNoTemplateLog = "MiningAnimateAbility: no entry for ";

    // Designer-set.
    Ref<Animator> _animator;
    std::vector<Ref<Hex>> hexes;
    std::vector<Prefab> _resourceTemplate;  // by HexType; the last one stands for Coin
    float _minRadius = 0.f;                 // not read
    float _maxRadius = 0.f;                 // not read
    std::vector<std::string> _animations;   // boolean parameters by HexType
    std::int32_t _topLayer = 1;             // 0: no mining layer

    [[nodiscard]] Hex* GetHexWithProps() const;
    void ChangeTopLayerWeight(float weight) const;
    void PlayAnimation();
    void StopAnimation();
    void MiningResource();
    Resource* CreateResourceToMove(ResourceType type);

  private:
    [[nodiscard]] const Prefab* Template(std::size_t index) const;
};

}  // namespace hexisle
