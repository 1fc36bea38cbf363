// The desktop front-end's entry: a window (or an offscreen surface) that steps and draws a world.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "draw/interface/interface_painter.hpp"

namespace hexisle {

class DesktopSession;
class World;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    // Asked on the command line: it wins over the size the player left the window at.
    bool sizeAsked = false;
    // SDL's offscreen video driver: no display needed, nothing shows.
    bool offscreen = false;
    // Set: play `seconds` of game time, draw one frame, write it here as a PNG and return.
    std::filesystem::path screenshot;
    float seconds = 0.f;
    // Runs before every world step (bots, scripted input).
    std::function<void(World&)> beforeFrame;
    // Runs after each world step, just before the frame is drawn (a camera of the caller's).
    std::function<void(World&)> beforeDraw;
    // Draws into the frame's Dear ImGui pass, over the game's interface (a tool's panels).
    std::function<void()> overlay;
    // Runs at each turn of the window's loop, resting ones included (tests drive the window).
    std::function<void(DesktopSession&)> eachLoop;
    // Set: gets the world labels of the screenshot's frame as drawn, after decluttering.
    std::function<void(const std::vector<DrawnLabel>&)> labelsDrawn;
};

// Whether a window could open here; `why` (optional) gets the reason when not.
[[nodiscard]] bool CanOpenWindow(std::string* why);

// The frame loop: events → world.Step → draw → present, paced from the first frame at the
// game's target rate (the display's, else 60 fps), at most 15 fps while the window is not
// focused; while it is minimised or hidden nothing is stepped or drawn and the loop waits for
// window events, so the game's clock stands. A window on a display opens where the player left
// it (size, position, full screen, kept in the world's settings store) when that still fits a
// display. Closing the window calls world.Quit(), so the quit moments flush progress. Returns 0
// on a normal end, 1 when the window or the screenshot could not be made (the reason is logged).
int RunWindow(World& world, const WindowOptions& options);

}  // namespace hexisle
