// Offer dismissal: how the bot answers a bonus or refund offer that stopped the game clock, with
// the plain button, as a player who wants to keep playing would.
#pragma once

#include <vector>

#include "platform/scene/ref.hpp"

namespace hexisle {

class Button;
class World;

class OfferDismisser {
  public:
    // Clicks the plain button of every open offer panel; true when one counted. The panels are
    // looked up once, hidden ones included, so a large scene is not searched on every pause.
    bool DismissOpenOffers(World& world);

  private:
    bool found_ = false;
    std::vector<Ref<Button>> plainButtons_;
};

}  // namespace hexisle
