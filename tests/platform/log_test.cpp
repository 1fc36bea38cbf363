// The engine log: every line reaches the sinks with its text and context whether or not the
// terminal prints it.
#include <string>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

TEST(Log, SinksHearEveryLineWhileTheTerminalIsOff) {
    World world;
    GameObject& parent = world.CreateObject("Island");
    GameObject& child = world.CreateObject("Hex", &parent.transform());
    const std::string longText(100'000, 'x');
    Log::SetTerminalEnabled(false);
    LogCapture capture;
    Log::Info("plain");
    Log::Error(longText, &child);
    Log::Warning("after", &parent);
    Log::SetTerminalEnabled(true);
    ASSERT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.lines()[0].message, "plain");
    EXPECT_TRUE(capture.lines()[0].context.empty());
    EXPECT_EQ(capture.lines()[1].level, LogLevel::Error);
    EXPECT_EQ(capture.lines()[1].message, longText);
    EXPECT_EQ(capture.lines()[1].context, "Island/Hex");
    EXPECT_EQ(capture.lines()[2].context, "Island");
}

}  // namespace
}  // namespace hexisle
