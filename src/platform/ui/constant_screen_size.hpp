// ConstantScreenSize: keeps a world canvas the same size on screen at any camera distance.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

// Scales its object at the end of each frame, once the cameras have moved, so that one of its local
// units along its own up spans `pixelsPerUnit` screen pixels at 96 DPI, however the camera tilts
// towards it, scaled as the screen canvases are (more on denser screens, less on small ones). The
// scale is a real one, so the pointer meets the canvas where it is drawn.
class ConstantScreenSize : public Behaviour {
  public:
    // How much larger than face-on a canvas seen at a slant may grow to keep its height.
    static constexpr float kMostGrowth = 4.f;

    float pixelsPerUnit = 1.f;

    // At once as well, so a panel shown mid-frame is drawn at its size.
    void OnEnable() override;
    void OnDisable() override;
    void Fit();
};

// Fits every enabled ConstantScreenSize after the frame's camera moves.
class ScreenSizeFitter final : public WorldSystem {
  public:
    explicit ScreenSizeFitter(World& world) : WorldSystem(world) {}
    void EndOfFrame() override;
};

}  // namespace hexisle
