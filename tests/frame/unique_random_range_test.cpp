// UniqueRandomRange: no repeats of the last draws of an id, kept across restarts through the
// settings store, and a depth too deep for its range capped instead of looping for ever.
#include "frame/unique_random_range.hpp"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"

namespace hexisle {
namespace {

class UniqueRandomRangeFile : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = std::filesystem::temp_directory_path() /
                ("unique_random_range_" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(path_);
    }
    void TearDown() override {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path_.string() + suffix);
    }

    // A fresh world on the same file: an application restart.
    std::unique_ptr<World> Start() const {
        auto world = std::make_unique<World>();
        world->System<SettingsSystem>().Replace(SettingsStore::Open(path_));
        return world;
    }

    std::filesystem::path path_;
};

TEST_F(UniqueRandomRangeFile, NeverRepeatsEitherOfTheLastTwoAlsoAcrossRestarts) {
    std::vector<int> draws;
    for (int run = 0; run < 3; ++run) {
        const std::unique_ptr<World> world = Start();
        auto& range = world->System<UniqueRandomRange>();
        for (int i = 0; i < 20; ++i)
            draws.push_back(range.Next(5, 0, 3, 2));
    }
    for (std::size_t i = 2; i < draws.size(); ++i) {
        EXPECT_NE(draws[i], draws[i - 1]) << "draw " << i;
        EXPECT_NE(draws[i], draws[i - 2]) << "draw " << i;
        EXPECT_GE(draws[i], 0);
        EXPECT_LT(draws[i], 3);
    }

    const std::unique_ptr<World> world = Start();
    const SettingsStore& store = world->System<SettingsSystem>().store();
    // Trimmed to the depth before each draw, then the draw is added: the last three, oldest first.
    ASSERT_EQ(store.GetInt("unique_random_range_5"), 3);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(store.GetInt("unique_random_range_5_" + std::to_string(j)),
                  draws[draws.size() - 3 + j]);
}

TEST(UniqueRandomRange, ReadsStoredResultsAtTheFirstDrawOfAnId) {
    World world;
    SettingsStore& store = world.System<SettingsSystem>().store();
    store.SetInt("unique_random_range_-3", 1);
    store.SetInt("unique_random_range_-3_0", 1);
    for (int i = 0; i < 10; ++i) {
        // [0, 2) with depth 1 alternates, starting away from the stored 1.
        EXPECT_EQ(UniqueRandomRange::Random(-3, 0, 2, 1), i % 2);
    }
}

TEST(UniqueRandomRange, DepthThatLeavesNothingToDrawIsCappedWithOneWarningPerId) {
    World world;
    LogCapture log;
    auto& range = world.System<UniqueRandomRange>();
    int previous = -1;
    for (int i = 0; i < 10; ++i) {
        const int value = range.Next(1, 10, 13, 3);  // three values, three held back
        EXPECT_NE(value, previous);
        previous = value;
    }
    EXPECT_EQ(range.LastValues(1)->size(), 3u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(range.Next(2, 4, 5, 2), 4);  // a single value
        EXPECT_EQ(range.Next(3, 4, 4, 1), 4);  // an empty range gives its start
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("depth 3 for id 1"));
}

}  // namespace
}  // namespace hexisle
