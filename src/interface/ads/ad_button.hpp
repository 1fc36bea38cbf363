// AdButton: the mark on an interface button that may show a rewarded advertisement.
#pragma once

#include "platform/scene/component.hpp"

namespace hexisle {

// Carries nothing: its identity is the key of the reward bookkeeping.
class AdButton : public Behaviour {};

}  // namespace hexisle
