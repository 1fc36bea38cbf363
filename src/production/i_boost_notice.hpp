// IBoostNotice: what a building's boost effect needs of the offers: word of the boost's changes.
#pragma once

#include "platform/services/signal.hpp"

namespace hexisle {

// The offers' manager implements it, so production needs no knowledge of the offers.
class IBoostNotice {
  public:
    virtual ~IBoostNotice() = default;
    // Raised with true when a boost starts and false when it ends.
    [[nodiscard]] virtual Signal<bool>& BoostChanged() = 0;
};

}  // namespace hexisle
