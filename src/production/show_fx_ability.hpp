// ShowFxAbility: the effect on a built building while a production boost runs.
#pragma once

#include "platform/scene/ref.hpp"
#include "platform/services/signal.hpp"
#include "units/ability.hpp"
#include "world/build.hpp"

namespace hexisle {

class GameObject;

// Listens to the offers' boost event from its initialization on. Only a building whose hex is
// Construct shows it; a boost that began on a site stays unseen.
class ShowFxAbility : public Ability<Build> {
  public:
    // Designer-set.
    Ref<GameObject> Fx;

    // The boost offer's on/off report.
    void ShowFx(bool isActive);

  protected:
    void Initialize() override;

  private:
    ScopedConnection _boostChanged;
};

}  // namespace hexisle
