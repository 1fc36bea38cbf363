// States: the region's start, its stored key, the completeness check and the opening.
#include "world/states.hpp"

#include <cstdint>

#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/text.hpp"
#include "world/camera_manager.hpp"
#include "world/check_state_ability.hpp"
#include "world/hex.hpp"
#include "world/i_rating_prompt.hpp"

namespace hexisle {
namespace {

// Ties a region to its direct child hexes and takes it from closed to open. Awake links the hexes
// and takes over a stored opening. Later CheckComplete looks for an unbought hex and, finding
// none, passes to OpenProcess, which hands each closed successor to the camera or, without one,
// opens it directly. OpenMe does the opening itself: flag, label, stored key, then the hexes.
constexpr std::int32_t kOpenedValue = 1;

}  // namespace

void States::Awake() {
    if (opened)
        HideLabel();
    for (Transform* child : transform().children())
        if (Hex* hex = child->gameObject().GetComponent<Hex>())
            hex->myState = this;
    if (Text* label = _text_nameState.get())
        label->SetText(stateTitle.empty() ? stateName : stateTitle);
    Load();
}

std::string States::OpenedKey() const {
    return stateName + std::string(kOpenedSuffix);
}

void States::Save() const {
    world().System<SettingsSystem>().store().SetInt(OpenedKey(), kOpenedValue);
}

void States::Load() {
    // A restored region only gets its flag and a hidden label: OpenMe is not run, so no hex hops
    // or is asked for Close again.
    if (!world().System<SettingsSystem>().store().HasKey(OpenedKey()))
        return;
    opened = true;
    HideLabel();
}

void States::CheckComplete() {
    // Children without a Hex don't hold the region back, and a region with no hexes at all counts
    // as complete.
    for (Transform* child : transform().children()) {
        const Hex* hex = child->gameObject().GetComponent<Hex>();
        if (hex && !IsBought(hex->hexState))
            return;
    }
    OpenProcess();
}

void States::OpenProcess() {
    CameraManager* camera = CameraManager::Instance();
    for (const Ref<States>& entry : statesToOpen) {
        States* region = entry.get();
        if (!region || region->opened)
            continue;
        if (camera) {
            camera->PlayCameraAnimationOpen(*region, region->_hexTransformCamera.get());
        } else {
            Log::Warning(std::string(kNoCameraManager) + region->stateName, this);
            region->OpenMe();
        }
    }
}

void States::OpenMe() {
    // Set before the hexes change state, so an OpenProcess reached from those changes already
    // skips this region.
    opened = true;
    HideLabel();
    Save();
    const Tweens tweens = Tweens::Of(world());
    Random& random = Random::Shared();
    // State entries may build under the hexes; the region's own child list is walked as it was.
    const std::vector<Transform*> children = transform().children();
    for (Transform* child : children) {
        // The jump ends where the child already stands. Each waits its own 0 to 0.5 s and hops for
        // 0.2 s, so the last lands within about 0.7 s.
        tweens.Jump(*child, child->position(), kHopHeight, 1, kHopSeconds)
            .SetDelay(random.Range(0.f, kHopMaxDelay));
        // Close is asked for at once, not when the delayed hop lands.
        if (Hex* hex = child->gameObject().GetComponent<Hex>())
            if (CheckStateAbility* machine = hex->GetAbility<CheckStateAbility>())
                machine->ChangeState(HexState::Close);
    }
    if (stateName == kRateUsRegion)
        if (IRatingPrompt* prompt = world().FindObjectOfType<IRatingPrompt>(true))
            prompt->Show();
}

void States::HideLabel() const {
    if (Text* label = _text_nameState.get())
        label->gameObject().SetActive(false);
}

}  // namespace hexisle
