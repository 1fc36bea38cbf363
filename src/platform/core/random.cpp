// Uniform mappings on top of the raw 32-bit generator.
#include "platform/core/random.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hexisle {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

float Random::Value() {
    // 24 bits fit a float's mantissa exactly, so every step of the grid is equally likely and
    // both 0 and 1 can come out.
    constexpr float kScale = 1.0f / 16777215.0f;
    return static_cast<float>(engine_() >> 8) * kScale;
}

float Random::Range(float min, float max) {
    const float t = Value();
    const float value = min + (max - min) * t;
    // Rounding may step one ulp past a bound.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Draws below 2^32 mod span would favour the low results; drop them.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t draw = engine_();
    while (draw < threshold)
        draw = engine_();
    return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
}

glm::vec2 Random::InsideUnitCircle() {
    // Rejection keeps the density uniform and the length within 1 without rounding doubts.
    for (;;) {
        const glm::vec2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f)
            return point;
    }
}

glm::vec3 Random::OnUnitSphere() {
    // A uniform height on the axis gives a uniform area on the sphere.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

}  // namespace hexisle
