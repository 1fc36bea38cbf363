// Tests of the control protocol's request parser: every command, and each kind of bad line.
#include "app/control_command.hpp"

#include <gtest/gtest.h>

namespace hexisle {
namespace {

// A parsed line carries either a command or an error. The command is a variant, so std::get also
// checks which kind "cmd" selected: it throws if the parser picked another alternative.
TEST(ControlCommand, ReadsEveryCommand) {
    const auto step = ParseControlLine(R"({"cmd":"step","seconds":2.5})");
    ASSERT_TRUE(step.command) << step.error;
    EXPECT_DOUBLE_EQ(std::get<StepCommand>(*step.command).seconds, 2.5);

    const auto stick = ParseControlLine(R"({"cmd":"joystick","x":-1,"y":0.5})");
    ASSERT_TRUE(stick.command) << stick.error;
    // Comparing floats exactly works here because -1 and 0.5 have exact binary forms.
    EXPECT_EQ(std::get<JoystickCommand>(*stick.command).direction, glm::vec2(-1.f, 0.5f));

    // "hex" stands before "cmd" on purpose: members may come in any order, so the parser cannot
    // rely on reading the command name first.
    const auto walk = ParseControlLine(R"({"hex":12,"cmd":"walk_to"})");
    ASSERT_TRUE(walk.command) << walk.error;
    EXPECT_EQ(std::get<WalkToCommand>(*walk.command).hex, 12);

    // Blanks around the object are accepted, while the blank inside "Hex 3" must survive in the
    // path.
    const auto tap = ParseControlLine(R"( {"cmd":"tap","path":"Island/MEN/Hex 3/Build"} )");
    ASSERT_TRUE(tap.command) << tap.error;
    EXPECT_EQ(std::get<TapCommand>(*tap.command).path, "Island/MEN/Hex 3/Build");

    EXPECT_TRUE(
        std::holds_alternative<StateCommand>(*ParseControlLine(R"({"cmd":"state"})").command));
    EXPECT_TRUE(
        std::holds_alternative<QuitCommand>(*ParseControlLine(R"({"cmd":"quit"})").command));
}

TEST(ControlCommand, RefusesBadLinesWithAReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Some rows fix which check wins. "second" is reported as an unknown member although "seconds"
    // is missing too, and a "cmd" that is a number counts as missing. The deeply nested brackets
    // balance, yet they give "malformed JSON" and not "JSON object", so depth is limited during
    // parsing. 1e9 is a readable number beyond the range of step, whereas 1e400 does not fit a
    // double and already fails as JSON.
    const Case cases[] = {
        {"", "malformed JSON"},
        {"{\"cmd\":\"step\"", "malformed JSON"},
        {"[1,2]", "JSON object"},
        {R"({"seconds":1})", "missing \"cmd\""},
        {R"({"cmd":7})", "missing \"cmd\""},
        {R"({"cmd":"fly"})", "unknown command \"fly\""},
        {R"({"cmd":"step"})", "step needs"},
        {R"({"cmd":"step","seconds":0})", "step needs"},
        {R"({"cmd":"step","seconds":-3})", "step needs"},
        {R"({"cmd":"step","seconds":1e9})", "step needs"},
        {R"({"cmd":"step","seconds":"2"})", "step needs"},
        {R"({"cmd":"step","second":2})", "unknown member \"second\""},
        {R"({"cmd":"joystick","x":1})", "joystick needs"},
        {R"({"cmd":"walk_to","hex":-1})", "walk_to needs"},
        {R"({"cmd":"walk_to","hex":1.5})", "walk_to needs"},
        {R"({"cmd":"walk_to","hex":99999999999})", "walk_to needs"},
        {R"({"cmd":"tap","path":""})", "tap needs"},
        {R"({"cmd":"state","all":true})", "unknown member \"all\""},
        {R"({"cmd":"quit","now":1})", "unknown member \"now\""},
        {"[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]", "malformed JSON"},
        {R"({"cmd":"step","seconds":1e400})", "malformed JSON"},
        {R"({"cmd":"joystick","x":-1e999,"y":0})", "malformed JSON"},
    };
    for (const Case& c : cases) {
        const ParsedControlLine parsed = ParseControlLine(c.line);
        EXPECT_FALSE(parsed.command) << c.line;
        // The reason is searched for as a fragment, so the rest of the message can be reworded
        // without touching the table.
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos)
            << c.line << " gave: " << parsed.error;
    }
}

}  // namespace
}  // namespace hexisle
