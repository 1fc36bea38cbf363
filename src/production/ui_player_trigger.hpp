// UIPlayerTrigger: the building's upgrade-point volume; the upgrade panel shows while the worker
// is inside.
#pragma once

#include "production/player_trigger_relay.hpp"

namespace hexisle {

class UIPlayerTrigger final : public PlayerTriggerRelay {};

}  // namespace hexisle
