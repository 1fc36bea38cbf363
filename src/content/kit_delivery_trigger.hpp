// KitDeliveryTrigger: the scene's binding of a hex's purchase trigger to its UpgradeAbility, so
// a carried kit is delivered when the worker walks onto the hex, and of the building the kit
// raises to the refund check, so a new converter's or shop's refund comes with its opening.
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
    ScopedConnection _raised;
};

}  // namespace hexisle
