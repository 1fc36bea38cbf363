// Shake paths from a seed: each corner mirrors the previous swing, turned by up to the randomness.
#include "platform/tween/shake_pattern.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/bit_mix.hpp"

namespace hexisle {
namespace {

// Uniform in [0, 1) for one draw of one corner.
float Draw(std::uint32_t seed, std::uint32_t corner, std::uint32_t draw) noexcept {
    return static_cast<float>(MixBits(seed ^ MixBits(corner * 8U + draw)) >> 8) *
           (1.f / 16777216.f);
}

glm::vec3 DirectionFrom(float a, float b) noexcept {
    const float z = 2.f * a - 1.f;
    const float angle = 6.2831853f * b;
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(angle), z, r * std::sin(angle)};
}

// Keeps a direction inside the axes that shake at all, so a flat shake stays flat.
glm::vec3 OntoShakingAxes(glm::vec3 direction, glm::vec3 strength) noexcept {
    for (int axis = 0; axis < 3; ++axis)
        if (strength[axis] == 0.f)
            direction[axis] = 0.f;
    const float length = glm::length(direction);
    if (length > 1e-4f)
        return direction / length;
    for (int axis = 0; axis < 3; ++axis)
        if (strength[axis] != 0.f) {
            glm::vec3 fallback(0.f);
            fallback[axis] = 1.f;
            return fallback;
        }
    return glm::vec3(0.f);
}

}  // namespace

std::uint16_t ShakePattern::SegmentsFor(int vibrato, float seconds) noexcept {
    const float swings = static_cast<float>(std::max(vibrato, 0)) * std::max(seconds, 0.f);
    return static_cast<std::uint16_t>(std::clamp(static_cast<int>(swings), 2, 4096));
}

void ShakePattern::SetSeed(std::uint32_t seed) noexcept {
    seed_ = seed;
    firstSwing_ = DirectionFrom(Draw(seed, 0, 0), Draw(seed, 0, 1));
}

glm::vec3 ShakePattern::Corner(std::uint32_t index) const noexcept {
    if (index == 0 || index >= segments)
        return glm::vec3(0.f);
    const std::uint32_t seed = seed_;
    const glm::vec3 swing = (index % 2 == 1 ? 1.f : -1.f) * firstSwing_;
    // Turned about an axis across the swing so the turn changes its direction, not its length.
    glm::vec3 across = glm::cross(swing, DirectionFrom(Draw(seed, index, 0), Draw(seed, index, 1)));
    if (glm::dot(across, across) < 1e-8f)
        across = glm::cross(swing, glm::vec3(0.f, 0.f, 1.f));
    if (glm::dot(across, across) < 1e-8f)
        across = glm::vec3(1.f, 0.f, 0.f);
    const float turn = glm::radians(randomnessDegrees * (2.f * Draw(seed, index, 2) - 1.f));
    const glm::vec3 turned = glm::angleAxis(turn, glm::normalize(across)) * swing;
    const float fade =
        fadeOut ? static_cast<float>(segments - index) / static_cast<float>(segments) : 1.f;
    return OntoShakingAxes(turned, strength) * strength * fade;
}

glm::vec3 ShakePattern::OffsetAt(float progress) const noexcept {
    if (progress <= 0.f || progress >= 1.f)
        return glm::vec3(0.f);
    const float scaled = progress * static_cast<float>(segments);
    const auto segment = static_cast<std::uint32_t>(scaled);
    const float within = scaled - static_cast<float>(segment);
    return glm::mix(Corner(segment), Corner(segment + 1), within);
}

}  // namespace hexisle
