// CheatsManager: the panel's switch and its three actions.
#include "interface/tools/cheats_manager.hpp"

#include "platform/core/saturating.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "production/resources_manager.hpp"
#include "worker/phys_move_ability.hpp"
#include "world/character.hpp"

namespace hexisle {

// Runs the cheat panel: Awake looks up the button and the worker once, and the speed actions later
// work on the worker it kept. With cheats off it returns before those lookups, so no listener is
// added and no worker is fetched. AddMoney does not depend on them, as it asks for the resources
// manager on each call.
void CheatsManager::Awake() {
    if (!cheatsEnabled) {
        if (GameObject* panel = cheatsCanv.get())
            panel->SetActive(false);
        gameObject().SetActive(false);
        return;
    }
    _buttonOn = GetComponent<Button>();
    if (const GameObject* player = world().FindWithTag(Character::kPlayerTag))
        _character = player->GetComponent<Character>();
    if (Button* button = _buttonOn.get()) {
        button->RemoveAllListeners();
        // The listener holds a Ref instead of a bare this, so a click that comes after the manager
        // is gone does nothing.
        button->AddListener([self = Ref<CheatsManager>(this)] {
            if (self)
                self->ClickOn();
        });
    }
}

void CheatsManager::ClickOn() const {
    if (GameObject* panel = cheatsCanv.get())
        panel->SetActive(!panel->activeSelf());
}

void CheatsManager::AddMoney() const {
    ResourcesManager* coins = ResourcesManager::Instance();
    if (!coins)
        return;
    // The saturating sum keeps a balance less than 10000 below the type's maximum from wrapping to
    // a negative one.
    coins->SetSoftResource(SaturatingAdd(coins->SoftResource(), kAddedCoins));
    coins->UpdateUISoft();
}

void CheatsManager::SpeedUp() const {
    SetWalkSpeed(kFastSpeed);
}

void CheatsManager::SpeedDefault() const {
    SetWalkSpeed(kDefaultSpeed);
}

void CheatsManager::SetWalkSpeed(float speed) const {
    Character* worker = _character.get();
    if (PhysMoveAbility* movement = worker ? worker->GetAbility<PhysMoveAbility>() : nullptr)
        movement->Speed = speed;
}

}  // namespace hexisle
