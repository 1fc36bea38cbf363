// The world's tween facility: advances every tween once a frame, after Update and routines.
#pragma once

#include "platform/scene/world_system.hpp"
#include "platform/tween/tween_engine.hpp"

namespace hexisle {

class TweenSystem : public WorldSystem {
  public:
    explicit TweenSystem(World& world) : WorldSystem(world) {}

    [[nodiscard]] TweenEngine& engine() noexcept { return engine_; }

    void AfterUpdate() override;
    // Nothing is left to call back once the scenes are torn down.
    void OnQuit() override { engine_.Clear(); }

  private:
    TweenEngine engine_;
};

}  // namespace hexisle
