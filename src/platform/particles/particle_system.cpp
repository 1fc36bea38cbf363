// ParticleSystem: the life of particles from emission to death, and their trigger entries.
#include "platform/particles/particle_system.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/log.hpp"
#include "platform/particles/particle_simulation.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Runs each particle from birth to death and reports when one enters a listed collider. Simulate
// drives a step in fixed order: age and move, emit, test triggers, then hand the entries to
// receivers on the same object. Particles and their inside masks are parallel vectors, so code
// that adds, drops or moves a particle does the same to its mask. Bit positions in a mask follow
// the trigger list, which ties removal from that list to the masks too. A system can be playing
// but no longer emitting while its last particles die.
bool Inside(const Aabb& box, glm::vec3 point) {
    return glm::all(glm::greaterThanEqual(point, box.min)) &&
           glm::all(glm::lessThanEqual(point, box.max));
}

// Drops bit `index` and moves the bits above it down by one.
std::uint64_t WithoutBit(std::uint64_t mask, std::size_t index) {
    // Removing bit 1 from 1011: the low part keeps 1, the shifted part gives 100, and together
    // they make 101.
    const std::uint64_t below = (std::uint64_t{1} << index) - 1;
    return (mask & below) | ((mask >> 1) & ~below);
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::ParticleSystem(ParticleSystemSettings settings) : ParticleSystem() {
    SetSettings(std::move(settings));
}

void ParticleSystem::SetSettings(ParticleSystemSettings settings) {
    const std::string owner = DescribeForLog();
    // Validation comes before the assignment, so a throw leaves the old settings in force.
    settings.Validate(owner.empty() ? std::string("(not yet on an object)") : owner);
    settings_ = std::move(settings);
    if (particles_.size() > static_cast<std::size_t>(settings_.maxParticles)) {
        particles_.resize(settings_.maxParticles);
        insideMasks_.resize(settings_.maxParticles);
    }
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    random_.Seed(seed);
    seeded_ = true;
}

void ParticleSystem::Play() {
    // Resuming keeps the cycle time and the emission debt.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_)
        return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.f;
    emissionDebt_ = 0.f;
}

void ParticleSystem::Pause() noexcept {
    // Pausing an empty, stopped system is ignored; otherwise the next Play would merely lift the
    // pause instead of starting a cycle.
    if (playing_ || !particles_.empty())
        paused_ = true;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    time_ = 0.f;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear)
        Clear();
}

void ParticleSystem::Clear() noexcept {
    particles_.clear();
    insideMasks_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    if (particles_.size() >= static_cast<std::size_t>(settings_.maxParticles))
        return;
    const Transform& emitter = transform();
    const glm::quat rotation = emitter.rotation();
    const glm::vec3 axis = rotation * glm::vec3(0, 1, 0);
    glm::vec3 offset(0.f);
    glm::vec3 direction = axis;
    switch (settings_.shape) {
        case ParticleShape::Point:
            break;
        case ParticleShape::Cone: {
            const glm::vec2 disc = random_.InsideUnitCircle();
            const glm::vec3 across = rotation * glm::vec3(disc.x, 0.f, disc.y);
            offset = across * settings_.shapeRadius;
            const float rim = glm::length(disc);
            // Tilted outwards in proportion to the distance from the centre, the angle at the rim.
            if (rim > 1e-6f) {
                // With a 25 degree angle, a particle born halfway out tilts 12.5 degrees. Rotation
                // preserves length, so across / rim is a unit vector at right angles to the axis
                // and the mix stays unit length.
                const float tilt = glm::radians(settings_.shapeAngleDegrees) * rim;
                direction = std::cos(tilt) * axis + std::sin(tilt) * (across / rim);
            }
            break;
        }
        case ParticleShape::Sphere:
            direction = random_.OnUnitSphere();
            offset = direction * settings_.shapeRadius * random_.Value();
            break;
    }
    Particle particle;
    particle.position = emitter.position() + offset;
    // The draws share one stream, so reordering these samples changes what a given seed produces.
    particle.velocity = direction * settings_.startSpeed.Sample(random_);
    particle.startLifetime = settings_.startLifetime.Sample(random_);
    particle.remainingLifetime = particle.startLifetime;
    particle.startSize = settings_.startSize.Sample(random_);
    particle.startColor = settings_.startColor.Sample(random_);
    particles_.push_back(particle);
    insideMasks_.push_back(0);
}

std::size_t ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(particles_.begin(), particles_.end());
    return out.size();
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    const std::size_t count =
        std::min(particles.size(), static_cast<std::size_t>(settings_.maxParticles));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
    // Indices beyond the old count start as outside every trigger.
    insideMasks_.resize(count, 0);
}

void ParticleSystem::AddTrigger(Collider& collider) {
    for (const Ref<Collider>& trigger : triggers_)
        if (trigger.id() == collider.id())
            return;
    // Each trigger needs its own bit in a 64-bit mask.
    if (triggers_.size() >= kMaxTriggers) {
        Log::Warning(
            "Particle system trigger list is full; ignored " + collider.gameObject().ScenePath(),
            this);
        return;
    }
    triggers_.emplace_back(collider);
}

void ParticleSystem::RemoveTrigger(const Collider& collider) {
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i].id() != collider.id())
            continue;
        triggers_.erase(triggers_.begin() + static_cast<std::ptrdiff_t>(i));
        // Later triggers move down one slot, so each mask must shift with them or its bits would
        // refer to the wrong colliders.
        for (std::uint64_t& mask : insideMasks_)
            mask = WithoutBit(mask, i);
        return;
    }
}

void ParticleSystem::ClearTriggers() {
    triggers_.clear();
    // Leftover bits would hide entries into colliders added later.
    std::fill(insideMasks_.begin(), insideMasks_.end(), 0);
}

void ParticleSystem::Age(float seconds) {
    const glm::vec3 gravity(0.f, -kGravity * settings_.gravityModifier, 0.f);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle particle = particles_[i];
        particle.remainingLifetime -= seconds;
        if (!(particle.remainingLifetime > 0.f))
            continue;  // also drops particles written back with a NaN lifetime
        // Velocity changes before position: from rest, gravity modifier 1 and a 0.1 s step give
        // -0.981 m/s and a drop of 0.0981 m.
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
        // Survivors slide down in place; kept never passes i, so no unread particle is
        // overwritten.
        particles_[kept] = particle;
        insideMasks_[kept] = insideMasks_[i];
        ++kept;
    }
    particles_.resize(kept);
    insideMasks_.resize(kept);
}

void ParticleSystem::EmitBurstsBetween(float from, float to, bool includeEnd) {
    // The interval is half open, so a burst at 0.5 falls in the step that starts there, not also
    // in the one that ends there.
    for (const ParticleBurst& burst : settings_.bursts)
        if (burst.time >= from && (burst.time < to || (includeEnd && burst.time == to)))
            Emit(burst.count);
}

void ParticleSystem::RunEmission(float seconds) {
    if (!playing_ || !emitting_ || seconds <= 0.f)
        return;
    const float duration = settings_.duration;
    float from = time_;
    float left = seconds;
    // A long step may cross the end of several cycles.
    while (left > 0.f) {
        // With duration 5, time 4.5 and a 1 s step, the first pass covers 4.5 to 5 and, when
        // looping, the second covers 0 to 0.5.
        const float to = std::min(from + left, duration);
        const float span = to - from;
        emissionDebt_ += settings_.rateOverTime * span;
        // At 10 per second, two 0.25 s steps owe 2.5 and then 3.0, emitting 2 and 3.
        const float whole = std::floor(emissionDebt_);
        emissionDebt_ -= whole;
        // No more than the limit could be stored, so the count is capped before it becomes an int.
        Emit(static_cast<int>(std::min(whole, static_cast<float>(settings_.maxParticles))));
        const bool cycleEnds = to >= duration;
        // A cycle owns its end, so a burst at the duration fires before the next cycle's at 0.
        EmitBurstsBetween(from, to, cycleEnds);
        left -= span;
        if (!cycleEnds) {
            time_ = to;
            return;
        }
        if (!settings_.looping) {
            time_ = duration;
            emitting_ = false;
            return;
        }
        from = 0.f;
        time_ = 0.f;
    }
}

void ParticleSystem::TestTriggers(std::vector<ParticleTriggerEntry>& entered) {
    std::vector<std::uint64_t> enteredBits(particles_.size(), 0);
    for (std::size_t t = 0; t < triggers_.size(); ++t) {
        const std::uint64_t bit = std::uint64_t{1} << t;
        const Collider* collider = triggers_[t].get();
        if (!collider || !collider->isActiveAndEnabled()) {
            // Gone or switched off: the particles count as outside, so coming back is an entry.
            for (std::uint64_t& mask : insideMasks_)
                mask &= ~bit;
            continue;
        }
        const Aabb bounds = collider->bounds();
        for (std::size_t i = 0; i < particles_.size(); ++i) {
            const glm::vec3 point = particles_[i].position;
            // The bounds test screens points before the collider's own test.
            const bool inside = Inside(bounds, point) && collider->ContainsPoint(point);
            if (inside && !(insideMasks_[i] & bit))
                enteredBits[i] |= bit;
            insideMasks_[i] = inside ? insideMasks_[i] | bit : insideMasks_[i] & ~bit;
        }
    }
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        if (!enteredBits[i])
            continue;
        // One particle yields one entry even if it entered several triggers at once: bits 0110
        // name trigger 1.
        const auto first = static_cast<std::size_t>(std::countr_zero(enteredBits[i]));
        entered.push_back({particles_[i], i, triggers_[first]});
    }
}

void ParticleSystem::Report(const std::vector<ParticleTriggerEntry>& entered) {
    // Receivers may change the component list or destroy objects, so they are gathered as refs
    // first and checked again before each call.
    const Ref<ParticleSystem> self(this);
    std::vector<Ref<Component>> receivers;
    for (const auto& component : gameObject().components())
        if (dynamic_cast<ParticleTriggerReceiver*>(component.get()))
            receivers.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers) {
        Component* target = receiver.get();
        if (!target || !self)
            return;
        world().RunHook(*target, [&] {
            dynamic_cast<ParticleTriggerReceiver&>(*target).OnParticleTriggerEnter(*this, entered);
        });
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (paused_ || !std::isfinite(seconds) || seconds <= 0.f)
        return;
    // Ageing first leaves newborns at their birth point with their full lifetime until the next
    // step.
    Age(seconds);
    RunEmission(seconds);
    if (playing_ && !emitting_ && particles_.empty())
        playing_ = false;  // a cycle that does not loop is over once its last particle dies
    if (triggers_.empty() || particles_.empty())
        return;
    std::vector<ParticleTriggerEntry> entered;
    TestTriggers(entered);
    if (!entered.empty())
        Report(entered);
}

void ParticleSystem::OnEnable() {
    ParticleSimulation& simulation = world().System<ParticleSimulation>();
    // Seeding happens once, so enabling the system again continues the same random stream.
    if (!seeded_)
        SetRandomSeed(simulation.NextSeed());
    simulation.Add(*this);
    if (settings_.playOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    // Once removed from the simulation the particles would no longer age, so they are cleared.
    Stop(ParticleStopBehavior::StopEmittingAndClear);
    if (ParticleSimulation* simulation = world().FindSystem<ParticleSimulation>())
        simulation->Remove(*this);
}

}  // namespace hexisle
