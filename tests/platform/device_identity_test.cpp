// The install's device identifier: made once, read back unchanged, repaired, or run-only.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/device_identity.hpp"

namespace hexisle {
namespace {

namespace fs = std::filesystem;

// Runs a world's DeviceIdentity against a file in a temporary folder and compares identifiers
// before and after. A world begins with an identifier of its own; UseFile then adopts the stored
// one, writes a good one over a damaged file, or returns false and leaves the current one in
// place. The folder name carries a random number so that separate runs are unlikely to meet, and
// the destructor removes the whole folder after each test.
struct DeviceIdentityTest : ::testing::Test {
    fs::path folder =
        fs::temp_directory_path() / ("hexisle_device_" + std::to_string(std::random_device()()));
    fs::path file = folder / DeviceIdentity::kFileName;

    ~DeviceIdentityTest() override { fs::remove_all(folder); }
};

TEST_F(DeviceIdentityTest, StableAcrossRunsOfOneInstall) {
    std::string first;
    {
        // The inner scope ends the first world before the second begins, so the identifier can
        // only travel between them through the file.
        World world;
        auto& identity = world.System<DeviceIdentity>();
        // Nothing has created the folder yet, so UseFile has to make the missing directory as well
        // as the file.
        ASSERT_TRUE(identity.UseFile(file));
        first = identity.uniqueIdentifier();
    }
    World world;
    auto& identity = world.System<DeviceIdentity>();
    EXPECT_NE(identity.uniqueIdentifier(), first) << "run-only until pointed at the file";
    ASSERT_TRUE(identity.UseFile(file));
    EXPECT_EQ(identity.uniqueIdentifier(), first);
    EXPECT_TRUE(DeviceIdentity::IsWellFormed(first));
    EXPECT_FALSE(fs::exists(fs::path(file).concat(".tmp")));
}

TEST_F(DeviceIdentityTest, DamagedFileIsReplacedWithAWarning) {
    fs::create_directories(folder);
    std::ofstream(file) << "not an id\n";
    World world;
    LogCapture log;
    auto& identity = world.System<DeviceIdentity>();
    ASSERT_TRUE(identity.UseFile(file));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    std::string stored;
    std::getline(std::ifstream(file), stored);
    EXPECT_EQ(stored, identity.uniqueIdentifier());
}

TEST_F(DeviceIdentityTest, UnwritablePlaceKeepsARunOnlyIdentifier) {
    fs::create_directories(folder);
    // A regular file stands where a directory is needed, so creating anything beneath it fails
    // whatever permissions the test runs with.
    std::ofstream(folder / "plain-file") << "x";
    World world;
    LogCapture log;
    auto& identity = world.System<DeviceIdentity>();
    const std::string before = identity.uniqueIdentifier();
    EXPECT_FALSE(identity.UseFile(folder / "plain-file" / DeviceIdentity::kFileName));
    EXPECT_EQ(identity.uniqueIdentifier(), before);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(DeviceIdentifier, NewOnesAreRandomVersionFourUuids) {
    const std::string a = DeviceIdentity::NewIdentifier(), b = DeviceIdentity::NewIdentifier();
    EXPECT_NE(a, b);
    EXPECT_TRUE(DeviceIdentity::IsWellFormed(a)) << a;
    // With groups of 8, 4, 4, 4 and 12 digits, the third group starts at 8+1+4+1 = 14 and the
    // fourth at 14+4+1 = 19. Those two characters hold the version and the variant.
    EXPECT_EQ(a[14], '4');
    EXPECT_NE(std::string("89ab").find(a[19]), std::string::npos) << a;
    EXPECT_FALSE(DeviceIdentity::IsWellFormed("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(DeviceIdentity::IsWellFormed("ABCDEFAB-0123-4567-89ab-0123456789ab"));
}

}  // namespace
}  // namespace hexisle
