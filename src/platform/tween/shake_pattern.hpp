// The path of a shake: random offsets that swing back and forth around zero and end at zero.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace hexisle {

// Plain values only: the path is computed from the seed on demand, so a shake needs no storage
// of its own and the same seed always shakes the same way.
struct ShakePattern {
    glm::vec3 strength{1.f};
    float randomnessDegrees = 90.f;
    std::uint16_t segments = 2;  // swings over the whole shake
    bool fadeOut = true;

    ShakePattern() noexcept { SetSeed(0); }

    // vibrato swings per second over `seconds`, at least two so the value leaves and returns.
    [[nodiscard]] static std::uint16_t SegmentsFor(int vibrato, float seconds) noexcept;

    [[nodiscard]] std::uint32_t seed() const noexcept { return seed_; }
    // The first swing follows from the seed alone: it is worked out here once, not at every
    // corner of every frame.
    void SetSeed(std::uint32_t seed) noexcept;

    // Offset from the start value at progress 0..1; exactly zero at both ends.
    [[nodiscard]] glm::vec3 OffsetAt(float progress) const noexcept;

  private:
    [[nodiscard]] glm::vec3 Corner(std::uint32_t index) const noexcept;

    std::uint32_t seed_ = 0;
    glm::vec3 firstSwing_;  // of seed_
};

}  // namespace hexisle
