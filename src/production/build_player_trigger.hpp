// BuildPlayerTrigger: the building's stock volume; the stock collects while the worker is inside.
#pragma once

#include "production/player_trigger_relay.hpp"

namespace hexisle {

class BuildPlayerTrigger final : public PlayerTriggerRelay {};

}  // namespace hexisle
