// ParticlesToTransform: the pull towards the target and the one arrival report.
#include "interface/effects/particles_to_transform.hpp"

#include <glm/geometric.hpp>

#include "platform/particles/particle_system.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

// Start caches the particle system, Update copies its particles out, rewrites their velocities and
// writes them back, and the trigger callback ends the effect. Until p is set, Update and the
// callback both do nothing.
void ParticlesToTransform::Start() {
    p = GetComponent<ParticleSystem>();
    sqrDist = affectDistance * affectDistance;
}

void ParticlesToTransform::Update() {
    ParticleSystem* system = p.get();
    if (!system)
        return;
    system->GetParticles(particles);
    const Transform* target = Target.get();
    if (!target)
        return;
    const glm::vec3 goal = target->position();
    for (Particle& particle : particles) {
        const glm::vec3 toGoal = goal - particle.position;
        const float distance = glm::length(toGoal);
        // The threshold keeps the division away from zero, where the direction would become NaN.
        const glm::vec3 direction = distance > kNearDistance ? toGoal / distance : glm::vec3(0.f);
        // At age 0.5 and distance 2 the speed is 0.5 * 2 * 40 = 40; a particle of age 0 stands
        // still.
        particle.velocity = direction * (particle.age() * distance * kPull);
    }
    system->SetParticles(particles);
}

void ParticlesToTransform::OnParticleTriggerEnter(ParticleSystem& /*system*/,
                                                  std::span<const ParticleTriggerEntry> entered) {
    if (!p || entered.empty() || reg)
        return;
    // Set before raising, so an entry reported while listeners run is already ignored.
    reg = true;
    if (OnEnter.HasListeners())
        OnEnter.Raise();
    if (Transform* holder = transform().parent())
        world().Destroy(holder->gameObject());
}

}  // namespace hexisle
