// KitDeliveryTrigger: the scene's binding of a hex's purchase trigger to its UpgradeAbility, so
// a carried kit is delivered when the worker walks onto the hex.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/services/signal.hpp"

namespace hexisle {

class HexPlayerTriggerEnter;
class UpgradeAbility;

// The binding ends with this component; a receiver destroyed first is skipped.
class KitDeliveryTrigger : public Component {
  public:
    void Bind(HexPlayerTriggerEnter& relay, UpgradeAbility& receiver);

  private:
    ScopedConnection _entered;
};

}  // namespace hexisle
