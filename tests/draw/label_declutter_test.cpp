// Declutter: priorities keep their place, movable labels step aside, the rest give way.
#include <gtest/gtest.h>

#include "draw/interface/label_declutter.hpp"

namespace hexisle {
namespace {

LabelCandidate At(glm::vec2 lo, int priority, bool movable = false, float depth = 10.f) {
    return {{lo, lo + glm::vec2(40.f, 16.f)}, priority, movable, depth};
}

TEST(LabelDeclutter, HigherPriorityKeepsItsPlaceMovableStepsAsideOthersYield) {
    const LabelCandidate candidates[] = {
        At({0.f, 100.f}, 0, true),        // a name over the price: moves
        At({10.f, 104.f}, 2),             // a price
        At({20.f, 108.f}, 1),             // a stock count over the price: yields
        At({300.f, 100.f}, 1, false, 5),  // two counts in one place: the nearer stays
        At({305.f, 100.f}, 1, false, 9),
        At({600.f, 100.f}, 1),  // under a button
    };
    const LabelBox button{{590.f, 90.f}, {700.f, 130.f}};
    const std::vector<PlacedLabel> placed = Declutter(candidates, std::span(&button, 1));
    std::vector<int> kept(std::size(candidates), -1);
    for (std::size_t i = 0; i < placed.size(); ++i)
        kept[placed[i].candidate] = static_cast<int>(i);
    EXPECT_GE(kept[1], 0);
    EXPECT_EQ(kept[2], -1);
    EXPECT_GE(kept[3], 0);
    EXPECT_EQ(kept[4], -1);
    EXPECT_EQ(kept[5], -1);
    ASSERT_GE(kept[0], 0) << "the name found a free place";
    const LabelBox& name = placed[static_cast<std::size_t>(kept[0])].box;
    EXPECT_LT(name.hi.y, 104.f) << "above the price first";
    EXPECT_FLOAT_EQ(name.lo.x, 0.f) << "moved up or down only";
    EXPECT_EQ(placed.front().candidate, 1u) << "prices are placed first";
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i].box.Overlaps(placed[j].box));
}

}  // namespace
}  // namespace hexisle
