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
#include "platform/core/log.hpp"
#include "platform/display/screen.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Screenshots play at the headless runs' fixed step, so the same seconds show the same frame.
constexpr float kFixedFrameSeconds = 1.f / 60.f;
constexpr const char* kWindowFailed = "Desktop window cannot open: ";
constexpr const char* kScreenshotWritten = "Screenshot written: ";

void StepFrame(World& world, const WindowOptions& options, float seconds) {
    if (options.beforeFrame)
        options.beforeFrame(world);
    world.Step(seconds);
}

int RunScreenshot(World& world, DesktopSession& session, const WindowOptions& options) {
    // At least one frame, so what is drawn has been through the game's frame once.
    const int frames = std::max(
        1,
        static_cast<int>(std::ceil(std::max(options.seconds, 0.f) / kFixedFrameSeconds - 1e-3f)));
    for (int i = 0; i < frames && !world.hasQuit(); ++i) {
        session.PumpEvents();
        StepFrame(world, options, kFixedFrameSeconds);
    }
    session.Draw();
    if (options.labelsDrawn)
        options.labelsDrawn(session.painter().drawnLabels());
    if (!WritePng(session.ReadPixels(), options.screenshot))
        return 1;
    Log::Info(kScreenshotWritten + options.screenshot.string());
    return 0;
}

int RunInteractive(World& world, DesktopSession& session, const WindowOptions& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    float frameMilliseconds = 0.f;
    while (!world.hasQuit()) {
        if (!session.PumpEvents())
            break;
        const auto now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        StepFrame(world, options, seconds);
        if (world.hasQuit())
            break;
        const auto drawStart = Clock::now();
        session.Draw(frameMilliseconds);
        session.Present();
        frameMilliseconds =
            std::chrono::duration<float, std::milli>(Clock::now() - drawStart).count();

        const int target = world.System<Screen>().targetFrameRate();
        if (target > 0) {
            const auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(1.0 / target));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    return 0;
}

}  // namespace

bool CanOpenWindow(std::string* why) {
    return ProbeVideo(false, why);
}

int RunWindow(World& world, const WindowOptions& options) {
    const bool offscreen = options.offscreen || !options.screenshot.empty();
    std::unique_ptr<DesktopSession> session;
    try {
        session = std::make_unique<DesktopSession>(
            world, SessionSettings{
                       .width = options.width, .height = options.height, .offscreen = offscreen});
    } catch (const std::runtime_error& e) {
        Log::Error(kWindowFailed + std::string(e.what()));
        return 1;
    }
    if (!options.screenshot.empty())
        return RunScreenshot(world, *session, options);
    return RunInteractive(world, *session, options);
}

}  // namespace hexisle
