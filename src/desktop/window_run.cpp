// The frame loop of the desktop front-end, windowed and for one offscreen screenshot.
#include "desktop/window_run.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "desktop/desktop_session.hpp"
#include "desktop/frame_pacer.hpp"
#include "desktop/window_placement.hpp"
#include "platform/core/log.hpp"
#include "platform/display/screen.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"

namespace hexisle {
namespace {

// Screenshots play at the headless runs' fixed step, so the same seconds show the same frame.
constexpr float kFixedFrameSeconds = 1.f / 60.f;
// The error text of the caught exception is appended to this.
constexpr const char* kWindowFailed = "Desktop window cannot open: ";
constexpr const char* kScreenshotWritten = "Screenshot written: ";
constexpr const char* kResting = "Window hidden: the game rests at game time ";
constexpr const char* kGoingOn = "Window shown: the game goes on at game time ";
// A resting loop still looks at the world's quit now and then.
constexpr int kRestWaitMilliseconds = 250;

// The order matters: input set by beforeFrame is seen by this very step, and beforeDraw sees the
// world as the step left it, so a camera it moves is not a frame behind.
void StepFrame(World& world, const WindowOptions& options, float seconds) {
    if (options.beforeFrame)
        options.beforeFrame(world);
    world.Step(seconds);
    if (options.beforeDraw)
        options.beforeDraw(world);
}

int RunScreenshot(World& world, DesktopSession& session, const WindowOptions& options) {
    // At least one frame, so what is drawn has been through the game's frame once.
    const int frames = std::max(
        1,
        static_cast<int>(std::ceil(std::max(options.seconds, 0.f) / kFixedFrameSeconds - 1e-3f)));
    // The frame count rounds up, but the small 1e-3 taken off first keeps float error from adding
    // a frame: 1 s gives 60 frames, 0.02 s gives 1.2 and so 2. Zero or negative seconds still give
    // one.
    for (int i = 0; i < frames && !world.hasQuit(); ++i) {
        session.PumpEvents();
        StepFrame(world, options, kFixedFrameSeconds);
    }
    // Only the last state is drawn, also when the world quit early. ReadPixels below relies on
    // this draw having happened.
    session.Draw();
    if (options.labelsDrawn)
        options.labelsDrawn(session.painter().drawnLabels());
    if (!WritePng(session.ReadPixels(), options.screenshot))
        return 1;
    Log::ProgramInfo(kScreenshotWritten + options.screenshot.string());
    return 0;
}

std::string GameTime(const World& world) {
    return std::to_string(world.clock().time()) + " s";
}

int RunInteractive(World& world, DesktopSession& session, const WindowOptions& options) {
    using Clock = FramePacer::Clock;
    FramePacer pacer;
    auto last = Clock::now();
    pacer.Restart(last);
    // Cost of the previous frame's draw, handed to the next Draw; the first frame reports 0.
    float frameMilliseconds = 0.f;
    bool resting = false;
    while (!world.hasQuit()) {
        if (options.eachLoop)
            options.eachLoop(session);
        // Taken before pumping, as it decides how to pump: a hidden window blocks up to 250 ms for
        // an event instead of spinning, a shown one does not wait. The activity is read again
        // afterwards because those events may have changed it.
        const bool wasHidden = session.activity() == WindowActivity::Hidden;
        if (!session.PumpEvents(wasHidden ? kRestWaitMilliseconds : 0))
            break;
        const WindowActivity activity = session.activity();
        if (activity == WindowActivity::Hidden) {
            // Logged only on entering the rest, not on each turn of it.
            if (!resting)
                Log::ProgramInfo(kResting + GameTime(world));
            resting = true;
            continue;
        }
        const auto now = Clock::now();
        if (resting) {
            // The time spent hidden is not played: the first frame back takes up from here.
            Log::ProgramInfo(kGoingOn + GameTime(world));
            resting = false;
            // Without this reset the next step would receive the whole hidden time as one huge
            // delta, since `last` stood still while resting. The pacer restarts from the same
            // instant so that its schedule does not lag behind either.
            last = now;
            pacer.Restart(now);
        }
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        StepFrame(world, options, seconds);
        // A world that quit during its step is not drawn again.
        if (world.hasQuit())
            break;
        const auto drawStart = Clock::now();
        session.Draw(frameMilliseconds);
        session.Present();
        // Covers drawing and presenting, but neither the world step nor the sleep below.
        frameMilliseconds =
            std::chrono::duration<float, std::milli>(Clock::now() - drawStart).count();

        // Asked for on each frame, so a target changed by the game applies to the next wait. Zero
        // or less means none is set, and the display's refresh rate is used.
        const int target = world.System<Screen>().targetFrameRate();
        const int rate =
            FramePacer::FrameRate(activity, target > 0 ? target : session.refreshRate());
        std::this_thread::sleep_until(pacer.Next(Clock::now(), rate));
    }
    return 0;
}

// An offscreen session returns early with the plain option size: it reads neither the stored
// window nor the displays, and remembersWindow is not turned on.
SessionSettings PlacedSession(World& world, const WindowOptions& options, bool offscreen) {
    SessionSettings settings{
        .width = options.width, .height = options.height, .offscreen = offscreen};
    if (offscreen)
        return settings;
    const WindowPlacement placement = PlaceWindow(
        options.sizeAsked ? std::optional(glm::ivec2(options.width, options.height)) : std::nullopt,
        ReadStoredWindow(world.System<SettingsSystem>().store()), DisplayBounds(),
        {options.width, options.height});
    settings.width = placement.size.x;
    settings.height = placement.size.y;
    settings.position = placement.position;
    settings.fullScreen = placement.fullScreen;
    settings.remembersWindow = true;
    return settings;
}

}  // namespace

bool CanOpenWindow(std::string* why) {
    return ProbeVideo(false, why);
}

int RunWindow(World& world, const WindowOptions& options) {
    // Asking for a screenshot implies offscreen, even when the option itself is off.
    const bool offscreen = options.offscreen || !options.screenshot.empty();
    std::unique_ptr<DesktopSession> session;
    // The guard covers reading the placement, opening the session and setting the overlay.
    // Exceptions thrown later, while the loop runs, pass on to the caller.
    try {
        session = std::make_unique<DesktopSession>(world, PlacedSession(world, options, offscreen));
        session->SetOverlay(options.overlay);
    } catch (const std::runtime_error& e) {
        Log::ProgramError(kWindowFailed + std::string(e.what()));
        return 1;
    }
    if (!options.screenshot.empty())
        return RunScreenshot(world, *session, options);
    return RunInteractive(world, *session, options);
}

}  // namespace hexisle
