// The bot's rule for carrying a kit: only to a hex that can take it now, so it never holds one
// for a hex it cannot buy while stocks wait to be collected.
#include "app/bot_player.hpp"

#include <gtest/gtest.h>

namespace hexisle {
namespace {

TEST(BotKitRule, AKitIsCarriedOnlyToABoughtHexOrOneTheCoinsCanBuy) {
    struct Case {
        HexState destination;
        int price;
        int coins;
        bool carried;
    };
    const Case cases[] = {
        {HexState::Open, 500, 0, true},    {HexState::Construct, 500, 0, true},
        {HexState::ToBuy, 120, 120, true}, {HexState::ToBuy, 120, 119, false},
        {HexState::ToBuy, 120, 0, false},  {HexState::Close, 0, 1000, false},
        {HexState::Hided, 0, 1000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KitWorthCarrying(c.destination, c.price, c.coins), c.carried)
            << static_cast<int>(c.destination) << " price " << c.price << " coins " << c.coins;
}

}  // namespace
}  // namespace hexisle
