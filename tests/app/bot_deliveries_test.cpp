// Tests of the bot's choice of the converter or shop it carries listed backpack pieces to.
#include "app/bot_deliveries.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace hexisle {
namespace {

// Checks how ChooseDelivery matches the bot's carried pieces against a list of stations and
// answers with a position in that list, or -1 when no walk is worthwhile. Carrying builds the
// counts per type that the cases pass in, so a case names just the types it needs.
PieceCounts Carrying(std::initializer_list<std::pair<ResourceType, std::int32_t>> pieces) {
    // The braces zero the counts, so unlisted types read as none carried; a type listed twice
    // keeps its last count, not the sum.
    PieceCounts counts{};
    for (const auto& [type, count] : pieces)
        counts[static_cast<std::size_t>(IndexOf(type))] = count;
    return counts;
}

TEST(ChooseDelivery, TakesTheStationThatTakesMostThenTheNearest) {
    const std::vector<DeliveryOption> stations = {
        {10, ResourceType::Wheat, 6},   // bakery, far
        {11, ResourceType::Lumber, 2},  // carpentry
        {12, ResourceType::Wheat, 3},   // second bakery, nearer
        {13, ResourceType::Bread, 1},   // market
    };
    struct Case {
        const char* what;
        PieceCounts carried;
        int minPieces;
        int chosen;
    };
    // The answer is a position in stations, not the first field: 3 wheat suits 0 and 2, and
    // distance 3 beats 6, giving 2.
    const Case cases[] = {
        {"nothing listed", Carrying({}), 1, -1},
        {"wheat: the nearer bakery", Carrying({{ResourceType::Wheat, 3}}), 1, 2},
        {"more lumber than wheat", Carrying({{ResourceType::Wheat, 2}, {ResourceType::Lumber, 4}}),
         1, 1},
        {"below the least worth a walk", Carrying({{ResourceType::Lumber, 2}}), 3, -1},
        {"a type no station takes", Carrying({{ResourceType::Fish, 9}}), 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseDelivery(stations, c.carried, c.minPieces), c.chosen) << c.what;
    EXPECT_EQ(ChooseDelivery({}, Carrying({{ResourceType::Wheat, 5}}), 1), -1);
}

}  // namespace
}  // namespace hexisle
