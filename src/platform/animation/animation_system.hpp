// Steps every enabled Animator once a frame, after Update and routines, like the tweens.
#pragma once

#include <vector>

#include "platform/scene/ref.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

class Animator;

class AnimationSystem : public WorldSystem {
  public:
    explicit AnimationSystem(World& world) : WorldSystem(world) {}

    void Add(Animator& animator);
    void Remove(const Animator& animator) noexcept;
    [[nodiscard]] std::size_t animatorCount() const noexcept;

    void AfterUpdate() override;

  private:
    std::vector<Ref<Animator>> animators_;
    bool stepping_ = false;
    bool hasGaps_ = false;
};

}  // namespace hexisle
