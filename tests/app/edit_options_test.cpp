// The edit modes on the command line: the file (the shipped island by default), the scriptable
// side with --control, and the runs that do not go with editing refused.
#include <gtest/gtest.h>

#include "app/run_options.hpp"
#include "content/island_loader.hpp"

namespace hexisle {
namespace {

TEST(EditOptions, PickTheFileAndTheSideOfTheEditor) {
    const ParsedRunOptions window = ParseRunOptions({"--edit"});
    ASSERT_FALSE(window.exitCode);
    EXPECT_EQ(window.options.mode, RunMode::Edit);
    EXPECT_EQ(window.options.edit, DefaultIslandPath());

    const ParsedRunOptions control = ParseRunOptions({"--edit", "my.json", "--control"});
    ASSERT_FALSE(control.exitCode);
    EXPECT_EQ(control.options.mode, RunMode::EditControl);
    EXPECT_EQ(control.options.edit, "my.json");

    for (const auto& refused : {std::vector<std::string>{"--edit", "--headless"},
                                {"--edit", "--bot"},
                                {"--edit", "--balance"},
                                {"--edit", "--screenshot", "a.png"}}) {
        const ParsedRunOptions parsed = ParseRunOptions(refused);
        EXPECT_EQ(parsed.exitCode, 2) << refused[1];
        EXPECT_NE(parsed.output.find("--edit"), std::string::npos) << refused[1];
    }
}

}  // namespace
}  // namespace hexisle
