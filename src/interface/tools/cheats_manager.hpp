// CheatsManager: the development panel (coins, walking speed), shown and hidden by its button,
// and present only in runs started with cheats.
#pragma once

#include <cstdint>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Button;
class Character;
class GameObject;

// Contract:
// - The app sets cheatsEnabled before the scene wakes; without it the panel and the component's
//   own object (its button) are switched off at creation and no button is hooked up.
// - With it: at creation the button on its own object replaces its listeners with ClickOn, and
//   the worker is the Character on the object tagged "Player".
// - A walking speed set here lasts until the next level-based speed update.
class CheatsManager : public Behaviour {
  public:
    static constexpr std::int32_t kAddedCoins = 10000;
    static constexpr float kFastSpeed = 12.f;
    static constexpr float kDefaultSpeed = 6.f;

    // Set by the app: the run was started with cheats.
    bool cheatsEnabled = false;
    Ref<GameObject> cheatsCanv;  // designer-set: the panel
    Ref<Character> _character;
    Ref<Button> _buttonOn;

    // Button actions.
    void AddMoney() const;
    void SpeedUp() const;
    void SpeedDefault() const;
    void ClickOn() const;

    void Awake() override;

  private:
    void SetWalkSpeed(float speed) const;
};

}  // namespace hexisle
