// The icon: a shape on a clear ground, opaque where it is drawn, at each size asked.
#include "app/app_icon.hpp"

#include <gtest/gtest.h>

namespace hexisle {
namespace {

TEST(AppIcon, AnOpaqueHexagonOnAClearGround) {
    for (const int size : {64, 256}) {
        const std::vector<std::uint8_t> pixels = DrawAppIcon(size);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size * size * 4));
        const auto alpha = [&](int x, int y) { return pixels[(y * size + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0) << size;
        EXPECT_EQ(alpha(size - 1, size - 1), 0) << size;
        EXPECT_EQ(alpha(size / 2, size / 2), 255) << size;
        EXPECT_EQ(alpha(size / 2, 1), 255) << "the top corner reaches the edge, " << size;
    }
}

}  // namespace
}  // namespace hexisle
