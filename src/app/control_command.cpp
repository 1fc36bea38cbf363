// Control commands: the parser, with one message per kind of mistake.
#include "app/control_command.hpp"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "platform/json/json.hpp"

namespace hexisle {
namespace {

// Turns one line of text into either a typed command or an error message. The line goes through a
// depth-limited JSON parse, then the checks for an object and its "cmd" string, then one branch
// per command name. Each branch refuses unknown members before it reads the values it needs, so
// the first mistake met is the one reported. Nothing is carried out here and no state is kept
// between calls.
constexpr int kMaxDepth = 8;

ParsedControlLine Refuse(std::string error) {
    return {std::nullopt, std::move(error)};
}

// The first member not in `allowed`, empty when there is none.
std::string UnknownMember(const Json& request, std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : request.items()) {
        // "cmd" is accepted for every command, so the allowed lists name only a command's own
        // members.
        bool known = key == "cmd";
        for (const std::string_view name : allowed)
            known = known || key == name;
        if (!known)
            return key;
    }
    return {};
}

// A missing member, a value of another type and a non-finite number all give an empty result, so
// callers need one message for the three. Whole numbers pass as well: 2 is read as 2.0.
std::optional<double> Number(const Json& request, const char* key) {
    const auto found = request.find(key);
    if (found == request.end() || !found->is_number())
        return std::nullopt;
    const double value = found->get<double>();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

ParsedControlLine ParseControlLine(std::string_view line) {
    std::string parseError;
    const std::optional<Json> parsed = ParseLimited(line, kMaxDepth, &parseError);
    if (!parsed)
        return Refuse("malformed JSON: " + parseError);
    const Json& request = *parsed;
    if (!request.is_object())
        return Refuse("a request is a JSON object");
    const auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string())
        return Refuse("missing \"cmd\" string");
    const std::string name = cmd->get<std::string>();

    auto only = [&](std::initializer_list<std::string_view> allowed) {
        return UnknownMember(request, allowed);
    };
    if (name == "step") {
        if (auto extra = only({"seconds"}); !extra.empty())
            return Refuse("unknown member \"" + extra + "\" for step");
        const auto seconds = Number(request, "seconds");
        // Zero is refused and the upper limit itself is allowed. The message spells that limit
        // out, so it must be changed together with kMaxStepSeconds.
        if (!seconds || *seconds <= 0.0 || *seconds > kMaxStepSeconds)
            return Refuse("step needs \"seconds\", a number in (0, 3600]");
        return {StepCommand{*seconds}, {}};
    }
    if (name == "joystick") {
        if (auto extra = only({"x", "y"}); !extra.empty())
            return Refuse("unknown member \"" + extra + "\" for joystick");
        const auto x = Number(request, "x");
        const auto y = Number(request, "y");
        if (!x || !y)
            return Refuse("joystick needs numbers \"x\" and \"y\"");
        return {JoystickCommand{{static_cast<float>(*x), static_cast<float>(*y)}}, {}};
    }
    if (name == "walk_to") {
        if (auto extra = only({"hex"}); !extra.empty())
            return Refuse("unknown member \"" + extra + "\" for walk_to");
        const auto hex = request.find("hex");
        // The range is tested on the wide value before the cast to int, so 2147483648 is refused
        // instead of turning into another id. A value written as 3.0 is not a JSON integer and is
        // refused too. Whether the hex exists is left to the code that runs the command.
        if (hex == request.end() || !hex->is_number_integer() || hex->get<long long>() < 0 ||
            hex->get<long long>() > std::numeric_limits<int>::max())
            return Refuse("walk_to needs \"hex\", a hex id");
        return {WalkToCommand{static_cast<int>(hex->get<long long>())}, {}};
    }
    if (name == "tap") {
        if (auto extra = only({"path"}); !extra.empty())
            return Refuse("unknown member \"" + extra + "\" for tap");
        const auto path = request.find("path");
        if (path == request.end() || !path->is_string() || path->get<std::string>().empty())
            return Refuse("tap needs \"path\", a scene path");
        return {TapCommand{path->get<std::string>()}, {}};
    }
    if (name == "state" || name == "quit") {
        // Neither command takes members, so a quit request with an extra one is refused and does
        // not end the session.
        if (auto extra = only({}); !extra.empty())
            return Refuse("unknown member \"" + extra + "\" for " + name);
        if (name == "state")
            return {StateCommand{}, {}};
        return {QuitCommand{}, {}};
    }
    return Refuse("unknown command \"" + name + "\"");
}

}  // namespace hexisle
