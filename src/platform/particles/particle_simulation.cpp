// The per-frame walk over the enabled particle systems.
#include "platform/particles/particle_simulation.hpp"

#include <algorithm>

#include "platform/particles/particle_system.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

// Holds the enabled particle systems and steps them once a frame. A ParticleSystem adds itself on
// enable and removes itself on disable, which trigger receivers can cause in the middle of the
// walk. Remove therefore blanks entries at once but leaves their slots in place during a step, and
// AfterUpdate compacts the list once the walk is over.
void ParticleSimulation::Add(ParticleSystem& system) {
    systems_.emplace_back(system);
}

void ParticleSimulation::Remove(const ParticleSystem& system) noexcept {
    for (Ref<ParticleSystem>& entry : systems_) {
        if (entry.id() == system.id()) {
            entry = nullptr;
            hasGaps_ = true;
        }
    }
    if (!stepping_)
        std::erase_if(systems_, [](const Ref<ParticleSystem>& entry) { return entry.IsMissing(); });
}

std::size_t ParticleSimulation::systemCount() const noexcept {
    return static_cast<std::size_t>(
        std::count_if(systems_.begin(), systems_.end(),
                      [](const Ref<ParticleSystem>& entry) { return !entry.IsMissing(); }));
}

// The state starts at 0 and moves on with each call, so the seeds handed out depend on the order
// of the calls.
std::uint32_t ParticleSimulation::NextSeed() noexcept {
    // A golden-ratio step then a mix, so neighbouring systems get unrelated streams.
    seedState_ += 0x9E3779B9u;
    std::uint32_t z = seedState_;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

void ParticleSimulation::AfterUpdate() {
    const Clock& clock = world().clock();
    stepping_ = true;
    // Systems enabled by a trigger report of this step start next frame.
    const std::size_t count = systems_.size();
    // Indexing stays valid if Add reallocates the vector during a step, which iterators would not.
    for (std::size_t i = 0; i < count; ++i) {
        ParticleSystem* system = systems_[i].get();
        if (!system) {
            hasGaps_ = true;
            continue;
        }
        const float seconds =
            system->settings().useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime();
        world().RunHook(*system, [&] { system->Simulate(seconds); });
    }
    stepping_ = false;
    if (hasGaps_) {
        std::erase_if(systems_, [](const Ref<ParticleSystem>& entry) { return entry.IsMissing(); });
        hasGaps_ = false;
    }
}

}  // namespace hexisle
