// Control commands: one JSON object per line of the control protocol, read into a value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <glm/glm.hpp>

namespace hexisle {

struct StepCommand {
    double seconds = 0.0;
};
struct JoystickCommand {
    glm::vec2 direction{0.f};
};
struct WalkToCommand {
    int hex = 0;
};
struct TapCommand {
    std::string path;
};
struct StateCommand {};
struct QuitCommand {};

using ControlCommand = std::variant<StepCommand, JoystickCommand, WalkToCommand, TapCommand,
                                    StateCommand, QuitCommand>;

struct ParsedControlLine {
    std::optional<ControlCommand> command;
    std::string error;  // set exactly when there is no command
};

// The longest step one request may ask for, so a typo cannot hang the session for days.
inline constexpr double kMaxStepSeconds = 3600.0;

// {"cmd":"step","seconds":S} (0 < S <= kMaxStepSeconds), {"cmd":"joystick","x":X,"y":Y},
// {"cmd":"walk_to","hex":ID}, {"cmd":"tap","path":"A/B"}, {"cmd":"state"}, {"cmd":"quit"}.
// Members beyond these are refused, so a misspelt one is not silently ignored.
[[nodiscard]] ParsedControlLine ParseControlLine(std::string_view line);

}  // namespace hexisle
