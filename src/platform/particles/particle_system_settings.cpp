// Checks of a particle system's designer values.
#include "platform/particles/particle_system_settings.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace hexisle {
namespace {

// Rejects settings that the simulation could not run with, throwing at the first check that fails.
// Validate passes each condition to Require, with helpers that demand finite values at both ends
// of a range. It changes nothing, so a caller can check a candidate before adopting it.
void Require(bool ok, const std::string& owner, const char* what) {
    if (!ok)
        throw std::invalid_argument(std::string("Particle system ") + what + ": " + owner);
}

bool NonNegative(float value) {
    // The finite test matters because infinity alone would pass the comparison.
    return std::isfinite(value) && value >= 0.f;
}

bool NonNegative(const FloatRange& range) {
    return NonNegative(range.min) && NonNegative(range.max);
}

bool Finite(const ColorRange& range) {
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(range.min[i]) || !std::isfinite(range.max[i]))
            return false;
    return true;
}

}  // namespace

void ParticleSystemSettings::Validate(const std::string& owner) const {
    Require(std::isfinite(duration) && duration > 0.f, owner, "duration must be positive");
    Require(NonNegative(startLifetime), owner, "start lifetime must be >= 0");
    Require(std::isfinite(startSpeed.min) && std::isfinite(startSpeed.max), owner,
            "start speed is not finite");
    Require(NonNegative(startSize), owner, "start size must be >= 0");
    Require(Finite(startColor), owner, "start colour is not finite");
    Require(std::isfinite(gravityModifier), owner, "gravity modifier is not finite");
    // The particle system casts this limit to an unsigned size, where a negative would become
    // enormous.
    Require(maxParticles >= 0, owner, "max particles must be >= 0");
    Require(NonNegative(rateOverTime), owner, "emission rate must be >= 0");
    for (const ParticleBurst& burst : bursts) {
        // A burst exactly at the duration is allowed, since the end of a cycle fires it.
        Require(NonNegative(burst.time) && burst.time <= duration, owner,
                "burst time outside the duration");
        Require(burst.count >= 0, owner, "burst count must be >= 0");
    }
    Require(
        std::isfinite(shapeAngleDegrees) && shapeAngleDegrees >= 0.f && shapeAngleDegrees <= 90.f,
        owner, "cone angle outside 0..90");
    Require(NonNegative(shapeRadius), owner, "shape radius must be >= 0");
}

}  // namespace hexisle
