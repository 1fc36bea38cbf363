// The designer values of a particle system: timing, start values, emission and emitter shape.
#pragma once

#include <string>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/core/random.hpp"

namespace hexisle {

// A value drawn uniformly between two bounds each time a particle is born; equal bounds give a
// constant.
struct FloatRange {
    float min = 0.f;
    float max = 0.f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}  // NOLINT: reads as a constant
    constexpr FloatRange(float low, float high) : min(low), max(high) {}

    [[nodiscard]] float Sample(Random& random) const {
        return min == max ? min : random.Range(min, max);
    }
};

// A colour between two colours, blended by one random amount.
struct ColorRange {
    Color min = Colors::kWhite;
    Color max = Colors::kWhite;

    constexpr ColorRange() = default;
    constexpr ColorRange(Color value) : min(value), max(value) {}  // NOLINT: reads as a constant
    constexpr ColorRange(Color low, Color high) : min(low), max(high) {}

    [[nodiscard]] Color Sample(Random& random) const {
        return min == max ? min : glm::mix(min, max, random.Value());
    }
};

struct ParticleBurst {
    float time = 0.f;  // seconds into each cycle of the system
    int count = 10;
};

enum class ParticleShape {
    Point,   // from the emitter's position along its up axis
    Cone,    // from a disc across the up axis, opening by the cone's angle at the rim
    Sphere,  // from inside a ball, straight outwards
};

struct ParticleSystemSettings {
    float duration = 5.f;  // length of one cycle; emission ends after it unless looping
    bool looping = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    FloatRange startLifetime{5.f};
    FloatRange startSpeed{5.f};
    FloatRange startSize{1.f};
    ColorRange startColor{};
    float gravityModifier = 0.f;  // times the world's 9.81 m/s² downwards
    int maxParticles = 1000;

    float rateOverTime = 10.f;  // particles per second
    std::vector<ParticleBurst> bursts;

    ParticleShape shape = ParticleShape::Cone;
    float shapeAngleDegrees = 25.f;
    float shapeRadius = 1.f;

    // Throws std::invalid_argument naming `owner` and the bad value: non-finite numbers,
    // negative rates, sizes or lifetimes, a duration that is not positive, a cone angle outside
    // 0..90, bursts outside the duration.
    void Validate(const std::string& owner) const;
};

}  // namespace hexisle
