// World systems: made once on first use, replaced by Install, and never found once torn down.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Checks how a world makes, replaces, steps and tears down its systems, using small systems that
// leave a trace. Counter and Logger write to a log from EndOfFrame, so one Step shows which
// systems ran and in what order. Earlier writes from its destructor into a flag owned by the test,
// which therefore has to outlive the world.
struct Counter final : WorldSystem {
    // The form used when System makes the object on first use; log_ then stays null and just the
    // ticks are counted.
    explicit Counter(World& world) : WorldSystem(world) {}
    Counter(World& world, std::vector<std::string>* log, std::string name)
        : WorldSystem(world), log_(log), name_(std::move(name)) {}
    int ticks = 0;
    void EndOfFrame() override {
        ++ticks;
        if (log_)
            log_->push_back(name_);
    }
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

struct Logger final : WorldSystem {
    Logger(World& world, std::vector<std::string>& log) : WorldSystem(world), log_(log) {}
    void EndOfFrame() override { log_.push_back("logger"); }
    std::vector<std::string>& log_;
};

// Declared ahead because Earlier's destructor names it.
struct Later;
// Made first, so torn down last: it asks for a system made after it from its destructor.
struct Earlier final : WorldSystem {
    Earlier(World& world, bool& sawLater) : WorldSystem(world), sawLater_(sawLater) {}
    ~Earlier() override { sawLater_ = world().FindSystem<Later>() != nullptr; }
    bool& sawLater_;
};
struct Later final : WorldSystem {
    using WorldSystem::WorldSystem;
};

TEST(WorldSystems, AreMadeOnceAndFoundByClass) {
    World world;
    EXPECT_EQ(world.FindSystem<Counter>(), nullptr);
    Counter& counter = world.System<Counter>();
    EXPECT_EQ(&world.System<Counter>(), &counter);
    EXPECT_EQ(world.FindSystem<Counter>(), &counter);
    // Looking a system up does not make it, unlike System.
    EXPECT_EQ(world.FindSystem<Later>(), nullptr);
    world.Step(0.02f);
    EXPECT_EQ(counter.ticks, 1);

    World other;  // each world keeps its own
    EXPECT_EQ(other.FindSystem<Counter>(), nullptr);
}

TEST(WorldSystems, InstallReplacesTheOneOfItsClassInPlace) {
    World world;
    std::vector<std::string> log;
    world.Install(std::make_unique<Counter>(world, &log, "first"));
    world.Install(std::make_unique<Logger>(world, log));
    Counter& replacement = world.Install(std::make_unique<Counter>(world, &log, "second"));
    EXPECT_EQ(world.FindSystem<Counter>(), &replacement);
    world.Step(0.02f);
    // The replacement takes the slot of the first Counter; appended at the end instead, it would
    // log after the logger. The replaced one no longer runs.
    EXPECT_EQ(log, (std::vector<std::string>{"second", "logger"}));
}

TEST(WorldSystems, ATornDownSystemIsNotFoundByThoseLeftStanding) {
    // Starts as true, so a false at the end proves that the destructor ran and wrote it.
    bool sawLater = true;
    {
        World world;
        world.Install(std::make_unique<Earlier>(world, sawLater));
        // Made second and so torn down first: it is already gone when Earlier looks for it.
        world.System<Later>();
    }
    EXPECT_FALSE(sawLater);
}

}  // namespace
}  // namespace hexisle
