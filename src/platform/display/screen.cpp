// Screen values with their guards: a bad figure is refused and logged, never stored.
#include "platform/display/screen.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.hpp"

namespace hexisle {
namespace {

// Keeps one world's screen figures and derives the interface scale from them. The setters for
// sizes, DPI and vertical sync check their input first and return early with a warning, so a
// refused call leaves the earlier figures whole. density and interfaceScale compute from the
// stored values on each call, so they follow a change at once.
std::string Describe(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        Log::Warning("Screen resolution refused: " + Describe(width, height));
        return;
    }
    width_ = width;
    height_ = height;
    fullScreen_ = fullScreen;
}

void Screen::SetSurfaceSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Screen surface size refused: " + Describe(width, height));
        return;
    }
    surfaceWidth_ = width_ = width;
    surfaceHeight_ = height_ = height;
}

void Screen::SetDpi(float dpi) {
    // NaN would slip past the comparison alone, since it compares false with everything.
    if (!std::isfinite(dpi) || dpi <= 0.f) {
        Log::Warning("Screen DPI refused: " + std::to_string(dpi));
        return;
    }
    dpi_ = dpi;
}

float Screen::density() const noexcept {
    // 192 DPI gives 2, 48 DPI is raised to 1 and 480 DPI is held at 3.
    return std::clamp(dpi_ / kDefaultDpi, 1.f, kLargestDensity);
}

float Screen::interfaceScale(float layoutShortSide) const noexcept {
    // Negated so that NaN also takes this branch.
    if (!(layoutShortSide > 0.f))
        return density();
    const float shortSide = static_cast<float>(std::min(width_, height_));
    // At 192 DPI, a 1280x720 resolution and a layout side of 720 give min(2, 1) = 1.
    return std::min(density(), shortSide / layoutShortSide);
}

void Screen::SetVSyncCount(int count) {
    if (count < 0 || count > 4) {
        Log::Warning("Vertical sync count refused: " + std::to_string(count));
        return;
    }
    vSyncCount_ = count;
}

void Screen::SetTargetFrameRate(int framesPerSecond) noexcept {
    targetFrameRate_ = framesPerSecond < 1 ? kUncappedFrameRate : framesPerSecond;
}

}  // namespace hexisle
