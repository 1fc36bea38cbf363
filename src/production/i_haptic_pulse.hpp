// IHapticPulse: what the rules need of the haptics switch: one pulse, played while it is on.
#pragma once

#include "platform/services/haptics.hpp"

namespace hexisle {

// The interface's haptics switch implements it, so a rule needs no knowledge of the interface.
class IHapticPulse {
  public:
    virtual ~IHapticPulse() = default;
    virtual void Vibrate(float during, HapticKind hapticType) = 0;
};

}  // namespace hexisle
