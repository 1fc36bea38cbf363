// ParticleSystem: emits, moves and ages particles in world space, and reports trigger entries.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/random.hpp"
#include "platform/particles/particle.hpp"
#include "platform/particles/particle_system_settings.hpp"
#include "platform/particles/particle_trigger_receiver.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Collider;

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// Simulated by the ParticleSimulation once a frame after Update, on game time (or real time
// when the settings say so), while the component is enabled and its object active. A step ages
// and moves the particles, then emits, then tests the particles against the trigger list.
// Deactivating the object stops and clears the system; activating it plays again when
// playOnAwake is set. Particles do not follow the emitter once born.
class ParticleSystem : public Behaviour {
  public:
    static constexpr std::size_t kMaxTriggers = 64;
    static constexpr float kGravity = 9.81f;

    ParticleSystem();
    // Throws std::invalid_argument (see ParticleSystemSettings::Validate).
    explicit ParticleSystem(ParticleSystemSettings settings);

    [[nodiscard]] const ParticleSystemSettings& settings() const noexcept { return settings_; }
    // Validated as at construction; live particles keep their values.
    void SetSettings(ParticleSystemSettings settings);
    // Without a seed of its own, a system takes the next one of its world's ParticleSimulation
    // when first enabled, so effects never draw from (and shift) the game's shared random source.
    void SetRandomSeed(std::uint32_t seed);

    // From the start of a cycle, unless it is already playing; resumes a paused system.
    void Play();
    void Pause() noexcept;
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear() noexcept;
    // Emits at once, whether playing or not, up to the particle limit.
    void Emit(int count);

    [[nodiscard]] bool isPlaying() const noexcept { return playing_; }
    [[nodiscard]] bool isPaused() const noexcept { return paused_; }
    [[nodiscard]] bool isEmitting() const noexcept { return playing_ && emitting_; }
    [[nodiscard]] bool isStopped() const noexcept { return !playing_ && !paused_; }
    // Playing, or stopped with particles still alive.
    [[nodiscard]] bool IsAlive() const noexcept { return playing_ || !particles_.empty(); }
    // Seconds into the current cycle.
    [[nodiscard]] float time() const noexcept { return time_; }
    [[nodiscard]] std::size_t particleCount() const noexcept { return particles_.size(); }

    [[nodiscard]] std::span<const Particle> particles() const noexcept { return particles_; }
    // Copies the live particles into `out` and returns how many there are.
    std::size_t GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles, at most the particle limit of them; particles keep their
    // trigger state by index, so writing back what GetParticles gave reports no fresh entries.
    void SetParticles(std::span<const Particle> particles);

    // Colliders whose volumes report particle entries; a collider is listed once.
    void AddTrigger(Collider& collider);
    void RemoveTrigger(const Collider& collider);
    void ClearTriggers();
    [[nodiscard]] std::size_t triggerCount() const noexcept { return triggers_.size(); }

    // One simulation step of `seconds`; the ParticleSimulation calls it.
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Age(float seconds);
    void RunEmission(float seconds);
    void EmitBurstsBetween(float from, float to, bool includeEnd);
    void EmitOne();
    void TestTriggers(std::vector<ParticleTriggerEntry>& entered);
    void Report(const std::vector<ParticleTriggerEntry>& entered);

    ParticleSystemSettings settings_;
    Random random_;
    std::vector<Particle> particles_;
    std::vector<std::uint64_t> insideMasks_;  // bit i: inside triggers_[i] after the last step
    std::vector<Ref<Collider>> triggers_;
    float time_ = 0.f;
    float emissionDebt_ = 0.f;  // fractional particles owed by the emission rate
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool seeded_ = false;
};

}  // namespace hexisle
