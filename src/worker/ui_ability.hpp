// UiAbility: the worker's link to the worker upgrade store panel, which it builds at creation.
#pragma once

#include "platform/scene/ref.hpp"
#include "units/ability.hpp"
#include "world/character.hpp"

namespace hexisle {

class GameObject;

class UiAbility : public Ability<Character> {
  public:
    // Designer-set: carries the BuildUi component; the store's trigger shows and hides it.
    Ref<GameObject> BuildStoreUi;

  protected:
    void Construct() override;
};

}  // namespace hexisle
