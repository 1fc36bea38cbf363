// The screen facility: pixel size, DPI, the rendering resolution and the frame-pacing settings.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/world_system.hpp"

namespace hexisle {

// Plain values per world (`world.System<Screen>()`): the front-end writes the surface it got and
// reads back what the game asked for; headless runs keep the defaults.
//
// The surface is the window's drawable area. The resolution is what the game renders at and what
// cameras, canvases and pointer positions are measured in; it follows the surface until the game
// sets one of its own (dynamic resolution), and the front-end scales it up to the surface.
class Screen final : public WorldSystem {
  public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr float kDefaultDpi = 96.f;
    // Past this the display is taken for a wall: the interface grows no further.
    static constexpr float kLargestDensity = 3.f;
    // The short side, in pixels at 96 DPI, that the interface is laid out for.
    static constexpr float kLayoutShortSide = 720.f;
    // Like a phone: no frame-rate cap of our own unless asked, vertical sync on.
    static constexpr int kUncappedFrameRate = -1;

    explicit Screen(World& world) : WorldSystem(world) {}

    // --- resolution, in pixels
    [[nodiscard]] int width() const noexcept { return width_; }
    [[nodiscard]] int height() const noexcept { return height_; }
    [[nodiscard]] glm::vec2 size() const noexcept { return {float(width_), float(height_)}; }
    [[nodiscard]] float aspect() const noexcept { return float(width_) / float(height_); }
    [[nodiscard]] bool fullScreen() const noexcept { return fullScreen_; }
    // Rendering resolution over the surface, per axis (1 when they match).
    [[nodiscard]] glm::vec2 resolutionScale() const noexcept {
        return size() / glm::vec2(float(surfaceWidth_), float(surfaceHeight_));
    }
    // A non-positive side is refused with a warning and nothing changes.
    void SetResolution(int width, int height, bool fullScreen);

    // --- the surface, written by the front-end
    [[nodiscard]] int surfaceWidth() const noexcept { return surfaceWidth_; }
    [[nodiscard]] int surfaceHeight() const noexcept { return surfaceHeight_; }
    // A new surface drops the game's own resolution: on a new window the old figure means nothing.
    void SetSurfaceSize(int width, int height);
    [[nodiscard]] float dpi() const noexcept { return dpi_; }
    void SetDpi(float dpi);
    // How much larger the interface is drawn than at 96 DPI: 1 to kLargestDensity.
    [[nodiscard]] float density() const noexcept;
    // Pixels per unit of an interface laid out for `layoutShortSide`: the density, lowered
    // where the resolution's short side is smaller so that the layout still fits.
    [[nodiscard]] float interfaceScale(float layoutShortSide = kLayoutShortSide) const noexcept;

    // --- frame pacing, read by the front-end
    // 0: no vertical sync; N: present every Nth vertical blank.
    [[nodiscard]] int vSyncCount() const noexcept { return vSyncCount_; }
    void SetVSyncCount(int count);
    [[nodiscard]] int targetFrameRate() const noexcept { return targetFrameRate_; }
    // kUncappedFrameRate (or any value below 1) lets the platform pick.
    void SetTargetFrameRate(int framesPerSecond) noexcept;

  private:
    int surfaceWidth_ = kDefaultWidth;
    int surfaceHeight_ = kDefaultHeight;
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    bool fullScreen_ = false;
    float dpi_ = kDefaultDpi;
    int vSyncCount_ = 1;
    int targetFrameRate_ = kUncappedFrameRate;
};

}  // namespace hexisle
