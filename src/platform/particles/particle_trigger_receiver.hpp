// Implemented by components that want to know when their particle system's particles hit a trigger.
#pragma once

#include <cstddef>
#include <span>

#include "platform/particles/particle.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Collider;
class ParticleSystem;

struct ParticleTriggerEntry {
    Particle particle;
    std::size_t index = 0;   // into the system's live particles, valid during the report
    Ref<Collider> collider;  // the first collider of the trigger list it entered this step
};

// Every component on the particle system's object that implements this hears, once per
// simulation step with entries, which particles entered one of the system's trigger colliders.
class ParticleTriggerReceiver {
  public:
    virtual ~ParticleTriggerReceiver() = default;
    virtual void OnParticleTriggerEnter(ParticleSystem& system,
                                        std::span<const ParticleTriggerEntry> entered) = 0;
};

}  // namespace hexisle
