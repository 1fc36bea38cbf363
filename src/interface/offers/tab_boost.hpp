// TabBoost: the countdown tab of a running boost or increase.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Text;

class TabBoost : public Behaviour {
  public:
    // Designer-set.
    Ref<hexisle::Text> Text;  // the remaining time, "mm:ss"
};

}  // namespace hexisle
