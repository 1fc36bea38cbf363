// The game's state as one JSON object, for the control protocol's "state" answer and tests.
#pragma once

#include "app/game_handles.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

class World;

// {"time", "timeScale" (0 while an offer holds the clock), "coins", "hexes": [{"id", "name",
// "state", "hexType", "buildType", "price", "buildPrice", "upgradeLevel", "stock": {type: count},
// "buttons": {"site", "upgrade"}}], "worker": {"position", "speedLevel", "capacityLevel"},
// "regions": [{"name", "open"}], "openRegions": [names], "offer" (null or the open offer, see
// OpenOfferJson), "bonuses" (RunningBonusesJson), "ad" (ShowingAdJson), "store" (StoreJson),
// "consent": {"open" (the start scene's consent window shows and holds the clock), "button" (its
// accept button)}}
[[nodiscard]] Json GameStateJson(World& world, const GameHandles& handles);

}  // namespace hexisle
