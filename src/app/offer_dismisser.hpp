// Offer dismissal: how the bot answers a bonus or refund offer that stopped the game clock, with
// the plain button, as a player who wants to keep playing would.
#pragma once

namespace hexisle {

class World;

// Clicks the plain button of every open offer panel; true when one counted.
bool DismissOpenOffers(World& world);

}  // namespace hexisle
