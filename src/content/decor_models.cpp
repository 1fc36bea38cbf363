// Decoration models, and their placement by a hash of the hex coordinates.
#include "content/decor_models.hpp"

#include <glm/gtc/constants.hpp>

#include "content/model_kit.hpp"
#include "content/model_palette.hpp"
#include "platform/core/bit_mix.hpp"

namespace hexisle {
namespace {

namespace P = ModelPalette;

// Builds five small decoration clusters from simple shapes and decides, from a hex's coordinates,
// whether one stands there and how it is set. The cluster builders share Pine, RoundTree and Tuft,
// which add their shapes to the caller's kit around a point on the ground. PlaceDecor knows a
// cluster only as an index into the list MakeDecorModels returns, so its modelCount has to be that
// list's size. Nothing is remembered between calls.
constexpr Color kTrunk{0.36f, 0.20f, 0.09f, 1.f};
constexpr Color kFlowerColors[] = {
    {0.95f, 0.30f, 0.35f, 1.f}, {0.98f, 0.85f, 0.25f, 1.f}, {0.75f, 0.45f, 0.95f, 1.f}};

// Heights scale with size and overlap on purpose: at size 1 the trunk reaches 0.2 and the cone
// starts at 0.15, so no gap shows between them.
void Pine(ModelKit& kit, glm::vec3 at, float size) {
    kit.Cylinder(0.045f * size, 0.2f * size, at + glm::vec3(0.f, 0.1f * size, 0.f), kTrunk);
    kit.Cone(0.2f * size, 0.6f * size, at + glm::vec3(0.f, 0.45f * size, 0.f), P::kDarkLeaf);
}

void RoundTree(ModelKit& kit, glm::vec3 at, float size) {
    kit.Cylinder(0.05f * size, 0.3f * size, at + glm::vec3(0.f, 0.15f * size, 0.f), kTrunk);
    kit.Sphere(0.2f * size, at + glm::vec3(0.f, 0.42f * size, 0.f), P::kLeaf);
    kit.Sphere(0.13f * size, at + glm::vec3(0.1f * size, 0.52f * size, 0.05f * size), P::kGrass);
}

// Three blades: i - 1 runs -1, 0, 1, giving x offsets of -0.03, 0 and 0.03 and angles of -25, 0
// and 25. The 0.05 lift is half a blade's height.
void Tuft(ModelKit& kit, glm::vec3 at) {
    for (int i = 0; i < 3; ++i)
        kit.Box({0.025f, 0.1f, 0.025f}, at + glm::vec3(0.03f * (i - 1), 0.05f, 0.f), P::kGrass,
                25.f * (i - 1));
}

std::shared_ptr<const Model> Grove() {
    ModelKit kit("Grove");
    RoundTree(kit, {0.f, 0.f, 0.f}, 1.f);
    Pine(kit, {0.2f, 0.f, 0.12f}, 0.8f);
    Tuft(kit, {-0.16f, 0.f, -0.1f});
    return kit.Build();
}

std::shared_ptr<const Model> Pines() {
    ModelKit kit("Pines");
    Pine(kit, {0.f, 0.f, 0.f}, 1.1f);
    Pine(kit, {-0.18f, 0.f, 0.1f}, 0.75f);
    Pine(kit, {0.14f, 0.f, -0.14f}, 0.6f);
    return kit.Build();
}

std::shared_ptr<const Model> Rocks() {
    ModelKit kit("Rocks");
    kit.Sphere(0.12f, {0.f, 0.05f, 0.f}, P::kStone, {1.2f, 0.7f, 1.f});
    kit.Sphere(0.08f, {0.14f, 0.03f, 0.06f}, P::kDarkStone, {1.f, 0.7f, 1.1f});
    kit.Sphere(0.05f, {-0.1f, 0.02f, 0.1f}, P::kStone);
    Tuft(kit, {0.05f, 0.f, -0.12f});
    return kit.Build();
}

std::shared_ptr<const Model> Flowers() {
    ModelKit kit("Flowers");
    for (int i = 0; i < 5; ++i) {
        // Five steps of 1.25 radians make 6.25, just under a full turn of about 6.283, so the
        // flowers stand almost evenly on a ring of radius 0.14.
        const float a = 1.25f * static_cast<float>(i);
        const glm::vec3 at{0.14f * std::cos(a), 0.f, 0.14f * std::sin(a)};
        kit.Box({0.015f, 0.1f, 0.015f}, at + glm::vec3(0.f, 0.05f, 0.f), P::kLeaf);
        kit.Sphere(0.035f, at + glm::vec3(0.f, 0.11f, 0.f), kFlowerColors[i % 3]);
    }
    Tuft(kit, {0.f, 0.f, 0.f});
    return kit.Build();
}

std::shared_ptr<const Model> Bush() {
    ModelKit kit("Bush");
    kit.Sphere(0.12f, {0.f, 0.08f, 0.f}, P::kLeaf, {1.2f, 0.8f, 1.f});
    kit.Sphere(0.09f, {0.12f, 0.06f, 0.05f}, P::kDarkLeaf);
    kit.Sphere(0.03f, {0.05f, 0.17f, -0.06f}, kFlowerColors[0]);
    Tuft(kit, {-0.15f, 0.f, 0.05f});
    return kit.Build();
}

// Maps the low 16 bits to 0 through 1, both ends included; higher bits are ignored, so callers
// shift to draw another value from the same word.
float Unit(std::uint32_t bits) noexcept {
    return static_cast<float>(bits & 0xffffU) / 65535.f;
}

}  // namespace

// The order matters: PlaceDecor's index picks from it, and adding or removing an entry changes the
// modulo and so reshuffles the whole island.
std::vector<std::shared_ptr<const Model>> MakeDecorModels() {
    return {Grove(), Pines(), Rocks(), Flowers(), Bush()};
}

DecorPlacement PlaceDecor(std::int32_t q, std::int32_t r, bool holdsBuilding,
                          std::size_t modelCount) noexcept {
    // The casts to unsigned let negative coordinates and large products wrap instead of
    // overflowing.
    const std::uint32_t seed = MixBits(static_cast<std::uint32_t>(q) * 73856093U ^
                                       static_cast<std::uint32_t>(r) * 19349663U);
    DecorPlacement place;
    // A draw of 0.5 shows decoration on a free hex but not on one with a building. An empty model
    // list shows nothing, which also keeps the modulo below from dividing by zero.
    place.shown = modelCount > 0 && Unit(seed) < (holdsBuilding ? 0.45f : 0.8f);
    if (!place.shown)
        return place;
    // The seed's low bits have just passed the threshold test, so they are biased towards small
    // values; a second mix gives fresh bits for the rest.
    const std::uint32_t more = MixBits(seed);
    // Sites show most from the camera at -z, so rim decoration keeps to the back half.
    place.model = (more >> 8) % modelCount;
    // A draw of 0.5 gives a quarter turn on a building's hex and a half turn on a free one.
    place.angle = glm::pi<float>() * (holdsBuilding ? Unit(more) : 2.f * Unit(more));
    // Mixed once more so that distance does not follow the angle, which uses the same low bits of
    // more. Free hexes get 0.15 to 0.5 of a cell.
    place.distance = holdsBuilding ? 0.68f : 0.15f + 0.35f * Unit(MixBits(more));
    place.turnDegrees = 360.f * Unit(more >> 16);
    return place;
}

}  // namespace hexisle
