// The reported hexes keep report order and repeats past the room they have in place.
#include "world/reported_hexes.hpp"

#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/world.hpp"
#include "world/hex.hpp"

namespace hexisle {
namespace {

TEST(ReportedHexes, KeepOrderAndRepeatsPastTheirRoomInPlace) {
    World world;
    world.MakeCurrent();
    std::vector<Ref<Hex>> hexes;
    for (int i = 0; i < 5; ++i)
        hexes.emplace_back(world.CreateObject("Hex").AddComponent<Hex>());

    ReportedHexes reported;
    std::vector<Ref<Hex>> expected;
    // Runs to three past twice the room in place, so the container must grow beyond it. With five
    // hexes, i = 5 reports the first one again, which a set would drop.
    for (std::size_t i = 0; i < kReportedHexesInPlace * 2 + 3; ++i) {
        reported.push_back(hexes[i % hexes.size()]);
        expected.push_back(hexes[i % hexes.size()]);
        ASSERT_EQ(reported.size(), expected.size());
    }
    EXPECT_EQ(std::vector<Ref<Hex>>(reported.begin(), reported.end()), expected);
    // Building a span from begin() needs contiguous storage, also after growth.
    EXPECT_EQ(std::span<const Ref<Hex>>(reported.begin(), reported.size()).size(), expected.size());
    // The last index that fits in place must keep its hex once the contents have outgrown that
    // room.
    EXPECT_EQ(reported[kReportedHexesInPlace - 1], expected[kReportedHexesInPlace - 1]);
}

}  // namespace
}  // namespace hexisle
