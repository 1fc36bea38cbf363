// ParticlesToTransform: draws its particle system's particles to a target, faster the older and
// the farther they are, and reports the first arrival in a trigger volume.
#pragma once

#include <span>
#include <vector>

#include "platform/particles/particle.hpp"
#include "platform/particles/particle_trigger_receiver.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "platform/services/signal.hpp"

namespace hexisle {

class ParticleSystem;
class Transform;

// Contract:
// - Every frame each live particle gets the velocity (unit direction to Target) × age ×
//   distance × kPull; a particle within kNearDistance of the target stops.
// - The first step in which particles enter one of the system's trigger volumes raises OnEnter
//   once and destroys the parent object (the effect's holder); later entries are ignored.
class ParticlesToTransform : public Behaviour, public ParticleTriggerReceiver {
  public:
    static constexpr float kPull = 40.f;
    static constexpr float kNearDistance = 1e-5f;

    Ref<ParticleSystem> p;  // the system on the same object, taken before the first frame
    std::vector<Particle> particles;
    Ref<Transform> Target;         // designer-set
    float affectDistance = 0.f;    // designer-set
    float sqrDist = 0.f;           // computed before the first frame; not used afterwards
    Ref<Transform> thisTransform;  // not used
    bool reg = false;              // the arrival has been handled
    Signal<> OnEnter;

    void Start() override;
    void Update() override;
    void OnParticleTriggerEnter(ParticleSystem& system,
                                std::span<const ParticleTriggerEntry> entered) override;
};

}  // namespace hexisle
