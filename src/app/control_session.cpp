// ControlSession: one handler per command.
#include "app/control_session.hpp"

#include <cmath>

#include "app/control_paths.hpp"
#include "app/game_state_json.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "worker/joystick.hpp"
#include "world/character.hpp"
#include "world/hex.hpp"
#include "world/hex_manager.hpp"

namespace hexisle {
namespace {

Json Ok() {
    return {{"ok", true}};
}

Json Error(std::string message) {
    return {{"ok", false}, {"error", std::move(message)}};
}

// Used both as the whole refusal before a walk and as the tail of the "interrupted" message, so it
// has to read well after a colon.
constexpr const char* kClockStopped =
    "the clock is stopped (an offer or the consent window is open): tap it first";

bool ClockStopped(const World& world) {
    return world.clock().timeScale() <= 0.f;
}

// The rule for cells a walk may cross: the hex must have a type and be bought. WalkTo hands it to
// HexMap::Path, so an unbought hex can't be used as a shortcut.
bool WalkableForWalkTo(const Hex& hex) {
    return hex.hexType != HexType::none && IsBought(hex.hexState);
}

}  // namespace

ControlSession::ControlSession(World& world, float cellSize) : world_(world), cellSize_(cellSize) {}

// A line that fails to parse never reaches Run; its parse error becomes the answer. Dumping with
// indent -1 keeps the JSON on one line, which the one-answer-per-line protocol depends on.
std::string ControlSession::Handle(std::string_view line) {
    const ParsedControlLine parsed = ParseControlLine(line);
    const Json answer = parsed.command ? Run(*parsed.command) : Error(parsed.error);
    // An error quoting a stray byte of the request (0xFF) must still be an answer: such bytes
    // are written as U+FFFD rather than throwing.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ControlSession::Run(const ControlCommand& command) {
    return std::visit(
        [this](const auto& request) -> Json {
            using T = std::decay_t<decltype(request)>;
            // The last branch takes whatever is not named above it, which is only QuitCommand now.
            // A new command added to the variant without its own branch would end up in Quit.
            if constexpr (std::is_same_v<T, StepCommand>)
                return Step(request);
            else if constexpr (std::is_same_v<T, JoystickCommand>)
                return Stick(request);
            else if constexpr (std::is_same_v<T, WalkToCommand>)
                return WalkTo(request);
            else if constexpr (std::is_same_v<T, TapCommand>)
                return Tap(request);
            else if constexpr (std::is_same_v<T, StateCommand>)
                return State();
            else
                return Quit();
        },
        command);
}

// Looks the scene objects up again until they are all there, and again if the joystick is gone.
// The joystick is tested beside IsReady because WalkTo dereferences it. The map is built from the
// hex list once, while it is still empty, and then kept for the session.
bool ControlSession::EnsureHandles() {
    if (!handles_.IsReady() || !handles_.joystick)
        handles_ = GameHandles::Find(world_);
    if (!handles_.IsReady() || !handles_.joystick)
        return false;
    if (map_.size() == 0)
        map_ = HexMap(handles_.hexManager->hexes, cellSize_);
    return true;
}

void ControlSession::Frame() {
    world_.Step(kFrameSeconds);
}

Json ControlSession::Step(const StepCommand& command) {
    // Rounds to whole frames and runs at least one: 0.5 seconds gives 30 frames, while 0.005
    // seconds is 0.3 of a frame, rounds to 0 and is raised to 1. A world that quits ends the loop
    // early, so the answer carries the clock's time rather than the time asked for.
    const auto frames = std::max<long long>(1, std::llround(command.seconds / kFrameSeconds));
    for (long long frame = 0; frame < frames && !world_.hasQuit(); ++frame)
        Frame();
    Json answer = Ok();
    answer["time"] = world_.clock().time();
    return answer;
}

Json ControlSession::Stick(const JoystickCommand& command) {
    // Needs only the joystick, so it works before the island is ready, unlike WalkTo.
    if (!handles_.joystick)
        handles_ = GameHandles::Find(world_);
    Joystick* stick = handles_.joystick.get();
    if (!stick)
        return Error("no joystick in the scene");
    stick->Feed(command.direction);
    Json answer = Ok();
    // Reports what the stick reads after the feed, not the direction that was requested.
    answer["input"] = {stick->Input().x, stick->Input().y};
    return answer;
}

Json ControlSession::WalkTo(const WalkToCommand& command) {
    // Has to come first: the map and the worker used below are valid only once this returns true.
    if (!EnsureHandles())
        return Error("the island is not ready yet");
    if (ClockStopped(world_))
        return Error(kClockStopped);
    const Hex* target = map_.hex(command.hex);
    if (!target)
        return Error("no hex " + std::to_string(command.hex));
    const int from = map_.CellOf(handles_.worker->transform().position());
    std::vector<glm::vec3> waypoints;
    // A worker standing on no known cell has no start for a path search, so it heads straight for
    // the target's centre, without the check for bought hexes.
    if (from == HexMap::kNone) {
        waypoints.push_back(map_.centre(command.hex));
    } else {
        const std::vector<int> path = map_.Path(from, command.hex, WalkableForWalkTo);
        if (path.empty())
            return Error("no way over bought hexes to hex " + std::to_string(command.hex));
        for (const int cell : path)
            waypoints.push_back(map_.centre(cell));
    }
    Walker walker;
    walker.Start(std::move(waypoints));
    const double start = world_.clock().time();
    // The limit counts game time, so it can only run out while the clock moves; the check after
    // Frame covers a clock that stops.
    while (!world_.hasQuit() && world_.clock().time() - start < kWalkTimeoutSeconds) {
        // The walker steers before the frame is stepped, so each frame moves on fresh input, and
        // arrival is noticed before another frame is spent.
        const WalkStatus status =
            walker.Update(world_, handles_.worker->transform(), *handles_.joystick);
        if (status == WalkStatus::Arrived) {
            Json answer = Ok();
            answer["arrived"] = true;
            answer["seconds"] = world_.clock().time() - start;
            return answer;
        }
        if (status == WalkStatus::Stuck)
            break;
        Frame();
        // An offer that opens on the way stops game time, which the walk is measured in.
        if (ClockStopped(world_)) {
            walker.Stop(handles_.joystick.get());
            return Error(std::string("walk to hex ") + std::to_string(command.hex) +
                         " interrupted: " + kClockStopped);
        }
    }
    // Reached when the walker is stuck, the time limit passes or the world quits; all three give
    // the same error. Stopping the walker with the joystick ends its steering before control
    // returns to the client.
    walker.Stop(handles_.joystick.get());
    return Error("stuck on the way to hex " + std::to_string(command.hex));
}

// Does not look at the clock, since tapping an offer's button is how a client gets a stopped clock
// going again.
Json ControlSession::Tap(const TapCommand& command) {
    GameObject* object = FindByTapPath(world_, command.path);
    if (!object)
        return Error("no active object at " + command.path);
    Button* button = object->GetComponent<Button>();
    if (!button)
        return Error("no button at " + command.path);
    Json answer = Ok();
    answer["counted"] = button->Click();
    return answer;
}

Json ControlSession::State() {
    // Unlike WalkTo, goes on even if the lookup finds nothing, so a client can ask for the state
    // while the island is still loading.
    if (!handles_.IsReady())
        handles_ = GameHandles::Find(world_);
    Json answer = Ok();
    answer.update(GameStateJson(world_, handles_));
    return answer;
}

// Only raises the flag, so this request still gets its answer; the caller ends the session by
// checking quitRequested.
Json ControlSession::Quit() {
    quit_ = true;
    return Ok();
}

}  // namespace hexisle
