// Seedable uniform random numbers; one shared source for the engine, seeded by the app's --seed.
#pragma once

#include <cstdint>
#include <random>

#include <glm/glm.hpp>

namespace hexisle {

// The mappings from the raw generator are our own, not the standard distributions, whose
// output differs between library vendors: a seed gives the same run on every machine.
class Random {
  public:
    explicit Random(std::uint32_t seed = std::mt19937::default_seed) : engine_(seed) {}

    // The engine's registry entry; the app seeds it once at start-up.
    [[nodiscard]] static Random& Shared();

    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    // Uniform in [0, 1], both ends included.
    [[nodiscard]] float Value();
    // Uniform between min and max, both included; the order of the bounds does not matter.
    [[nodiscard]] float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when the range is empty.
    [[nodiscard]] int Range(int min, int maxExclusive);
    // Uniform over the disc of radius 1 (boundary included).
    [[nodiscard]] glm::vec2 InsideUnitCircle();
    // Uniform over the surface of the unit sphere.
    [[nodiscard]] glm::vec3 OnUnitSphere();

  private:
    std::mt19937 engine_;
};

}  // namespace hexisle
