// The desktop front-end's entry: a window (or an offscreen surface) that steps and draws a world.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "desktop/interface/interface_painter.hpp"

namespace hexisle {

class World;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    // SDL's offscreen video driver: no display needed, nothing shows.
    bool offscreen = false;
    // Set: play `seconds` of game time, draw one frame, write it here as a PNG and return.
    std::filesystem::path screenshot;
    float seconds = 0.f;
    // Runs before every world step (bots, scripted input).
    std::function<void(World&)> beforeFrame;
    // Set: gets the world labels of the screenshot's frame as drawn, after decluttering.
    std::function<void(const std::vector<DrawnLabel>&)> labelsDrawn;
};

// Whether a window could open here; `why` (optional) gets the reason when not.
[[nodiscard]] bool CanOpenWindow(std::string* why);

// The frame loop: events → world.Step → draw → present. Closing the window calls world.Quit(),
// so the quit moments flush progress. Returns 0 on a normal end, 1 when the window or the
// screenshot could not be made (the reason is logged).
int RunWindow(World& world, const WindowOptions& options);

}  // namespace hexisle
