// FPScount: the frame-rate readout, measured on real time so a stopped clock does not hide it.
#pragma once

#include <cstdint>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Text;

// A frame of no real time (the first, or a stalled clock) keeps the last figure.
class FPScount : public Behaviour {
  public:
    static constexpr int kTargetFrameRate = 60;
    // Keeps a near-zero frame time inside the integer.
    static constexpr float kHighestFps = 1e6f;

    std::int32_t fps = 0;  // the last measured frames per second
    Ref<Text> fpsText;     // designer-set

    void Start() override;
    void Update() override;
};

}  // namespace hexisle
