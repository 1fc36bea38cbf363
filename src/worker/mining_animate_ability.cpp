// MiningAnimateAbility: the mining layer, its parameters and the mined pieces.
#include "worker/mining_animate_ability.hpp"

#include <cstddef>

#include "platform/animation/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "production/res_move_to_ability.hpp"
#include "production/resource.hpp"
#include "worker/res_inventory_ability.hpp"
#include "world/hex.hpp"

namespace hexisle {
namespace {

// Drives the mining motion and creates the pieces that go with it. PlayAnimation and
// MiningResource both pick their hex through GetHexWithProps, and its type then indexes the
// animation parameters or the templates. StopAnimation undoes the motion and empties the shared
// hex list, so that list has to be refilled before either of them finds work again. The quaternion
// takes w first, so this value is no rotation.
constexpr glm::quat kUnrotated(1.f, 0.f, 0.f, 0.f);

std::size_t IndexOf(HexType type) {
    return static_cast<std::size_t>(type);
}

}  // namespace

Hex* MiningAnimateAbility::GetHexWithProps() const {
    for (const Ref<Hex>& candidate : hexes) {
        Hex* hex = candidate.get();
        if (hex && hex->buildType != BuildType::none &&
            (hex->hexState == HexState::Open || hex->hexState == HexState::Construct))
            return hex;
    }
    return nullptr;
}

void MiningAnimateAbility::ChangeTopLayerWeight(float weight) const {
    if (Animator* animator = _animator.get(); animator && _topLayer != 0)
        animator->SetLayerWeight(_topLayer, weight);
}

// With no working hex left this acts as a stop, which also clears the list, including hexes that
// are present but not in a working state.
void MiningAnimateAbility::PlayAnimation() {
    const Hex* hex = GetHexWithProps();
    if (!hex) {
        StopAnimation();
        return;
    }
    ChangeTopLayerWeight(1.f);
    const std::size_t index = IndexOf(hex->hexType);
    if (index >= _animations.size()) {
        Log::Warning(std::string(kNoTemplateLog) + std::to_string(index), this);
        return;
    }
    if (Animator* animator = _animator.get())
        animator->SetBool(_animations[index], true);
}

// Resets each named parameter, not just the current hex's, because the hex that started the motion
// may have changed state or left the list since.
void MiningAnimateAbility::StopAnimation() {
    ChangeTopLayerWeight(0.f);
    if (Animator* animator = _animator.get())
        for (const std::string& parameter : _animations)
            if (!parameter.empty())  // a slot for a hex kind the worker never mines
                animator->SetBool(parameter, false);
    hexes.clear();
}

const Prefab* MiningAnimateAbility::Template(std::size_t index) const {
    if (index < _resourceTemplate.size() && !_resourceTemplate[index].IsEmpty())
        return &_resourceTemplate[index];
    Log::Warning(std::string(kNoTemplateLog) + std::to_string(index), this);
    return nullptr;
}

void MiningAnimateAbility::MiningResource() {
    const Hex* hex = GetHexWithProps();
    if (!hex)
        return;
    if (const auto* backpack = unit()->GetAbility<ResInventoryAbility>();
        backpack && backpack->IsMaxResources()) {
        Log::Info(kInventoryMaxLog, this);
        return;
    }
    const Prefab* piece = Template(IndexOf(hex->hexType));
    if (!piece)
        return;
    // The piece starts at the hex and flies to where the worker stands now; no target transform or
    // backpack is passed, so this method itself adds nothing to the inventory.
    GameObject& mined = world().Instantiate(*piece, hex->transform().position(), kUnrotated);
    if (auto* flight = mined.GetComponent<ResMoveToAbility>())
        flight->MoveTo({.position = transform().position(), .isNeedDestroy = true});
}

Resource* MiningAnimateAbility::CreateResourceToMove(ResourceType type) {
    // Coin takes the last slot: with four templates it reads index 3, while other types use their
    // own enum value. With no templates at all, Template logs the index and the result is null.
    const std::size_t index = type == ResourceType::Coin && !_resourceTemplate.empty()
                                  ? _resourceTemplate.size() - 1
                                  : static_cast<std::size_t>(type);
    const Prefab* piece = Template(index);
    if (!piece)
        return nullptr;
    return world().Instantiate(*piece, transform().position(), kUnrotated).GetComponent<Resource>();
}

}  // namespace hexisle
