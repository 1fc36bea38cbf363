// ControlSession: the dispatcher of the control protocol: runs each request line on the world and
// answers with one line; reads no stream itself, so tests drive it directly.
#pragma once

#include <string>
#include <string_view>

#include "app/control_command.hpp"
#include "app/game_handles.hpp"
#include "app/hex_map.hpp"
#include "app/walker.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

class World;

// Contract:
// - Every request gets exactly one answer line: {"ok":true, ...} or {"ok":false,"error":"..."};
//   a refused request changes nothing and the session goes on.
// - Time passes only in step and walk_to, in frames of kFrameSeconds.
// - walk_to answers once the worker stands on the hex, or with an error when there is no way
//   over bought hexes, the worker stopped getting closer, or the clock stopped: an offer or the
//   consent window that opens on the way ends the walk where it is, and a walk is refused
//   while one is open.
// - state (GameStateJson) lists what can be tapped: each building's purchase buttons, the open
//   offer's "reward" and "plain" buttons, the store cells' buy buttons and the consent window's
//   accept button. tap takes such a path (see TapPath: "Name[k]" picks the k-th of same-named
//   siblings) and answers {"counted"} (false for a button that is shown but switched off); a
//   path to nothing shown, or to an object without a button, is an error. Offer buttons work
//   while the offer holds the clock.
class ControlSession {
  public:
    static constexpr float kFrameSeconds = 1.f / 60.f;
    static constexpr double kWalkTimeoutSeconds = 120.0;

    ControlSession(World& world, float cellSize);

    [[nodiscard]] std::string Handle(std::string_view line);
    [[nodiscard]] Json Run(const ControlCommand& command);
    [[nodiscard]] bool quitRequested() const noexcept { return quit_; }

  private:
    Json Step(const StepCommand& command);
    Json Stick(const JoystickCommand& command);
    Json WalkTo(const WalkToCommand& command);
    Json Tap(const TapCommand& command);
    Json State();
    Json Quit();
    [[nodiscard]] bool EnsureHandles();
    void Frame();

    World& world_;
    float cellSize_;
    GameHandles handles_;
    HexMap map_;
    bool quit_ = false;
};

}  // namespace hexisle
