// Helpers over 3D vectors.
#include "frame/vector_tools.hpp"

#include <cmath>

#include "platform/core/random.hpp"

namespace hexisle::Vector3Tools {
namespace {
// Implements stateless vector arithmetic, with the shared random generator touched by the random
// directions alone. The vector forms of rounding and angle correction apply their scalar
// counterparts to each axis. Lengths at or below this limit count as zero, so that normalising
// never divides by a vanishing length.
constexpr float kMinNormalisableLength = 0.00001f;

glm::vec3 NormalisedOrZero(glm::vec3 v) noexcept {
    const float length = glm::length(v);
    return length > kMinNormalisableLength ? v / length : glm::vec3(0.f);
}

float CorrectAngle(float degrees) noexcept {
    // fmod keeps the sign and leaves a value strictly between -360 and 360, so one added or
    // subtracted turn is enough: 540 leaves 180, and -190 becomes 170.
    float angle = std::fmod(degrees, 360.f);
    if (angle > 180.f)
        angle -= 360.f;
    else if (angle < -180.f)
        angle += 360.f;
    return angle;
}
}  // namespace

float FloorDistanceTo(glm::vec3 v, glm::vec3 other) noexcept {
    return glm::distance(glm::vec2(v.x, v.z), glm::vec2(other.x, other.z));
}

float RoundTo(float value, float to) noexcept {
    // std::round would send halves away from zero.
    const float scaled = value / to;
    const float below = std::floor(scaled);
    // floor makes the fraction non-negative for negative input too: -2.5 gives below -3 and
    // fraction 0.5, and since -3 is odd the result is -2.
    const float fraction = scaled - below;
    float rounded = below;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.f) != 0.f))
        rounded = below + 1.f;
    return rounded * to;
}

glm::vec3 RoundTo(glm::vec3 v, float to) noexcept {
    return {RoundTo(v.x, to), RoundTo(v.y, to), RoundTo(v.z, to)};
}

bool IsBetween(glm::vec3 v, glm::vec3 from, glm::vec3 to) noexcept {
    return from.x <= v.x && v.x <= to.x && from.y <= v.y && v.y <= to.y && from.z <= v.z &&
           v.z <= to.z;
}

bool IsBetween2D(glm::vec3 v, glm::vec3 from, glm::vec3 to) noexcept {
    return from.x <= v.x && v.x <= to.x && from.z <= v.z && v.z <= to.z;
}

glm::vec3 SmoothStep(glm::vec3 from, glm::vec3 to, float t) noexcept {
    t = glm::clamp(t, 0.f, 1.f);
    // The weight has zero slope at both ends; t = 0.25 gives 0.15625.
    const float s = 3.f * t * t - 2.f * t * t * t;
    return to * s + from * (1.f - s);
}

glm::vec3 GetClosestPointOnFiniteLine(glm::vec3 point, glm::vec3 a, glm::vec3 b) noexcept {
    const glm::vec3 d = b - a;
    const float length = glm::length(d);
    // A zero direction cancels the projection below, so a degenerate segment returns a.
    const glm::vec3 direction = length > kMinNormalisableLength ? d / length : glm::vec3(0.f);
    const float along = glm::clamp(glm::dot(point - a, direction), 0.f, length);
    return a + direction * along;
}

glm::vec3 GetClosestPointOnInfiniteLine(glm::vec3 point, glm::vec3 a, glm::vec3 b) noexcept {
    const glm::vec3 d = b - a;
    const float squared = glm::dot(d, d);
    // Only a squared length of exactly zero is below the smallest positive float; this keeps the
    // division from being 0 / 0.
    if (squared < std::numeric_limits<float>::denorm_min())
        return a;
    // Dividing by the squared length gives the position as a fraction of d, unclamped, without a
    // square root.
    return a + d * (glm::dot(point - a, d) / squared);
}

glm::vec3 CorrectAngles(glm::vec3 angles) noexcept {
    return {CorrectAngle(angles.x), CorrectAngle(angles.y), CorrectAngle(angles.z)};
}

glm::vec3 Guard(glm::vec3 v) noexcept {
    for (int i = 0; i < 3; ++i)
        if (std::isnan(v[i]))
            v[i] = 0.f;
    return v;
}

float ComputePositionsDiff(const std::vector<glm::vec3>& list1,
                           const std::vector<glm::vec3>& list2) noexcept {
    // A fixed result for lists that cannot be paired; two empty lists give 0.
    if (list1.size() != list2.size())
        return 1.f;
    float sum = 0.f;
    for (std::size_t i = 0; i < list1.size(); ++i)
        sum += glm::distance(list1[i], list2[i]);
    return sum;
}

glm::vec3 GetRandomDirection() {
    Random& random = Random::Shared();
    const float x = random.Range(-1.f, 1.f);
    const float y = random.Range(-1.f, 1.f);
    const float z = random.Range(-1.f, 1.f);
    return NormalisedOrZero({x, y, z});
}

glm::vec3 GetRandomDirection2D() {
    Random& random = Random::Shared();
    const float x = random.Range(-1.f, 1.f);
    const float z = random.Range(-1.f, 1.f);
    return NormalisedOrZero({x, 0.f, z});
}

}  // namespace hexisle::Vector3Tools
