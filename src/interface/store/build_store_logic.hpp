// BuildStoreLogic: the store's trigger volume, showing the worker's store panel while the worker
// stands in it with empty hands.
#pragma once

#include <string_view>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Character;
class Collider;
class GameObject;

// Contract:
// - Only the player-steered worker counts: a collider whose object carries a Character with a
//   PhysMoveAbility; everything else is ignored.
// - Whether the panel shows is decided on entry only (no building item carried); the cells are
//   refreshed on entry even when the panel stays hidden. Leaving hides the panel.
// - A worker without a UiAbility or without a store panel logs a warning and sees nothing.
class BuildStoreLogic : public Behaviour {
  public:
    static constexpr std::string_view kNoStorePanel =
        "BuildStoreLogic: the worker has no store panel";

    Ref<Character> _character;  // the worker last seen entering or leaving
    Ref<GameObject> buildUi;    // designer-set; not used: the panel is the worker's

    void CheckItems();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    // The steered worker on the collider's object; none for any other collider.
    [[nodiscard]] static Character* SteeredWorker(const Collider& other);
    [[nodiscard]] GameObject* StorePanel() const;
};

}  // namespace hexisle
