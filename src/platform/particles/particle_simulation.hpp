// Steps every enabled ParticleSystem once a frame, after Update, so velocities written in Update
// count.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/ref.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

class ParticleSystem;

class ParticleSimulation : public WorldSystem {
  public:
    explicit ParticleSimulation(World& world) : WorldSystem(world) {}

    void Add(ParticleSystem& system);
    void Remove(const ParticleSystem& system) noexcept;
    [[nodiscard]] std::size_t systemCount() const noexcept;
    // Seeds for systems without one: a fixed sequence, so a run repeats.
    [[nodiscard]] std::uint32_t NextSeed() noexcept;

    void AfterUpdate() override;

  private:
    std::vector<Ref<ParticleSystem>> systems_;
    bool stepping_ = false;
    bool hasGaps_ = false;
    std::uint32_t seedState_ = 0;
};

}  // namespace hexisle
