// Prop models: the store, track, wagon, crates, boulders, arrow and coin from built-in shapes.
#include "content/prop_models.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/model_kit.hpp"
#include "content/model_palette.hpp"

namespace hexisle {
namespace {

namespace P = ModelPalette;

constexpr Color kRail{0.55f, 0.56f, 0.60f, 1.f};
constexpr Color kSleeper{0.36f, 0.22f, 0.12f, 1.f};
constexpr Color kWagon{0.20f, 0.45f, 0.75f, 1.f};
constexpr Color kCrate{0.05f, 0.85f, 0.80f, 1.f};  // bright, not to vanish among wooden pieces
constexpr Color kStoreWalls{0.98f, 0.90f, 0.55f, 1.f};
constexpr Color kStoreAwning{0.10f, 0.55f, 0.80f, 1.f};
constexpr float kCoinRimWidth = 0.1f;
constexpr float kCoinThickness = 0.14f;
constexpr int kCoinRimSegments = 16;

glm::quat Facing(glm::vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

// Upright shapes turned to face along z.
const glm::quat kFaceZ = Facing({1.f, 0.f, 0.f}, 90.f);

}  // namespace

std::shared_ptr<const Model> StoreModel() {
    ModelKit kit("Store");
    // At the back right of the hex, clear of a track through its middle.
    const glm::vec3 at{0.3f, 0.f, 0.38f};
    kit.Box({0.5f, 0.4f, 0.34f}, at + glm::vec3(0.f, 0.2f, 0.f), kStoreWalls);
    kit.Box({0.34f, 0.16f, 0.02f}, at + glm::vec3(0.f, 0.22f, -0.18f), P::kShadowHole);
    kit.Box({0.42f, 0.05f, 0.12f}, at + glm::vec3(0.f, 0.12f, -0.22f), P::kPaleWood);
    for (int i = 0; i < 5; ++i)
        kit.Slab({0.11f, 0.025f, 0.2f}, at + glm::vec3(-0.22f + 0.11f * i, 0.37f, -0.22f),
                 i % 2 == 0 ? kStoreAwning : P::kCloth, 25.f);
    kit.Roof(0.56f, 0.4f, 0.16f, at + glm::vec3(0.f, 0.4f, 0.f), P::kCoinRim);
    // A big coin on a post over the roof says what is sold here.
    kit.Box({0.04f, 0.16f, 0.04f}, at + glm::vec3(0.f, 0.62f, 0.f), P::kDarkWood);
    kit.Part(Mesh::Cylinder(0.17f, 0.05f), at + glm::vec3(0.f, 0.82f, 0.f), kFaceZ, P::kCoinRim);
    kit.Part(Mesh::Cylinder(0.13f, 0.06f), at + glm::vec3(0.f, 0.82f, 0.f), kFaceZ, P::kGold);
    // Goods waiting by the door.
    kit.Box({0.12f, 0.12f, 0.12f}, at + glm::vec3(-0.33f, 0.06f, -0.12f), P::kPaleWood, 20.f);
    kit.Cylinder(0.06f, 0.14f, at + glm::vec3(-0.33f, 0.07f, 0.06f), P::kWood);
    return kit.Build();
}

std::shared_ptr<const Model> RailModel(float length, float cellSize) {
    ModelKit kit("Rail");
    const float gauge = 0.16f * cellSize;
    const int sleepers = std::max(1, static_cast<int>(std::round(length / (0.2f * cellSize))));
    const float step = length / static_cast<float>(sleepers);
    for (int i = 0; i < sleepers; ++i)
        kit.Box(cellSize * glm::vec3(0.3f, 0.03f, 0.07f),
                {0.f, 0.f, -0.5f * length + step * (static_cast<float>(i) + 0.5f)}, kSleeper);
    for (const float x : {-0.5f * gauge, 0.5f * gauge})
        kit.Box({0.03f * cellSize, 0.04f * cellSize, length}, {x, 0.03f * cellSize, 0.f}, kRail);
    return kit.Build();
}

std::shared_ptr<const Model> CarModel() {
    ModelKit kit("Car");
    kit.Box({0.22f, 0.05f, 0.4f}, {0.f, 0.08f, 0.f}, P::kBlackSteel);
    for (const float x : {-0.12f, 0.12f})
        for (const float z : {-0.13f, 0.13f})
            kit.Log(0.055f, 0.03f, {x, 0.055f, z}, P::kDarkStone);
    // The tub: a floor and four walls, open on top for the load.
    kit.Box({0.28f, 0.03f, 0.42f}, {0.f, 0.12f, 0.f}, kWagon);
    for (const float x : {-0.135f, 0.135f})
        kit.Box({0.03f, 0.14f, 0.42f}, {x, 0.2f, 0.f}, kWagon);
    for (const float z : {-0.2f, 0.2f})
        kit.Box({0.28f, 0.14f, 0.03f}, {0.f, 0.2f, z}, kWagon);
    for (const float z : {-0.21f, 0.21f})
        kit.Box({0.3f, 0.03f, 0.03f}, {0.f, 0.275f, z}, P::kSteel);
    // Bumpers front and back tell the wagon's ends.
    for (const float z : {-0.23f, 0.23f})
        kit.Box({0.06f, 0.04f, 0.04f}, {0.f, 0.09f, z}, P::kRedRoof);
    return kit.Build();
}

std::shared_ptr<const Model> CrateModel(float side, Color lid) {
    ModelKit kit("Crate");
    kit.Box(glm::vec3(0.94f * side), {0.f, 0.5f * side, 0.f}, kCrate);
    // Dark slats across each side and a frame at the corners.
    for (const float at : {0.25f, 0.75f}) {
        kit.Box({1.f * side, 0.08f * side, 0.98f * side}, {0.f, at * side, 0.f}, P::kDarkWood);
        kit.Box({0.98f * side, 0.08f * side, 1.f * side}, {0.f, at * side, 0.f}, P::kDarkWood);
    }
    for (const float x : {-0.47f, 0.47f})
        for (const float z : {-0.47f, 0.47f})
            kit.Box({0.09f * side, side, 0.09f * side}, {x * side, 0.5f * side, z * side},
                    P::kDarkWood);
    kit.Box({1.1f * side, 0.13f * side, 1.1f * side}, {0.f, 1.04f * side, 0.f}, lid);
    return kit.Build();
}

std::shared_ptr<const Model> SiteModel(const Mesh& pad, Color plot, Color sign) {
    ModelKit kit("Site");
    kit.Part(pad, {}, glm::quat(1.f, 0.f, 0.f, 0.f), plot);
    // Stakes at the plot's corners, or round a round one, joined by a rope.
    const glm::vec3 reach = pad.Extents();
    const float round = pad.shape == MeshShape::Cylinder ? 0.75f : 1.f;
    const float x = reach.x * round;
    const float z = reach.z * round;
    constexpr float kStake = 0.14f;
    const glm::vec3 corners[] = {{-x, 0.f, -z}, {x, 0.f, -z}, {x, 0.f, z}, {-x, 0.f, z}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 from = corners[i];
        const glm::vec3 to = corners[(i + 1) % 4];
        kit.Box({0.025f, kStake, 0.025f}, from + glm::vec3(0.f, 0.5f * kStake, 0.f), P::kPaleWood);
        const glm::vec3 span = to - from;
        kit.Box({0.008f, 0.008f, glm::length(span)},
                0.5f * (from + to) + glm::vec3(0.f, 0.85f * kStake, 0.f), P::kCloth,
                glm::degrees(std::atan2(span.x, span.z)));
    }
    // The sign at the back, facing the camera.
    kit.Box({0.03f, 0.26f, 0.03f}, {0.f, 0.13f, z + 0.04f}, P::kDarkWood);
    kit.Box({0.2f, 0.12f, 0.025f}, {0.f, 0.24f, z + 0.02f}, sign);
    return kit.Build();
}

std::shared_ptr<const Model> BoulderModel(Color stone) {
    ModelKit kit("Boulder");
    const Color dark{stone.x * 0.75f, stone.y * 0.75f, stone.z * 0.75f, 1.f};
    kit.Sphere(0.36f, {0.f, 0.12f, 0.05f}, stone, {1.15f, 0.6f, 0.95f});
    kit.Box({0.38f, 0.3f, 0.34f}, {-0.22f, 0.12f, -0.12f}, dark, 35.f);
    kit.Part(Mesh::Box({0.26f, 0.22f, 0.24f}), {0.28f, 0.08f, -0.18f},
             Facing({1.f, 0.f, 1.f}, 25.f) * Facing({0.f, 1.f, 0.f}, -20.f), stone);
    kit.Part(Mesh::HexPrism(0.14f, 0.12f), {0.05f, 0.05f, -0.38f}, Facing({0.f, 0.f, 1.f}, 12.f),
             dark);
    return kit.Build();
}

std::shared_ptr<const Model> ArrowModel(Color color) {
    ModelKit kit("Arrow");
    const Color edge{color.x * 0.75f, color.y * 0.75f, color.z * 0.75f, 1.f};
    // Flat, leaning back to face a camera that looks down at it from the front.
    const glm::quat lean = Facing({1.f, 0.f, 0.f}, 40.f);
    const glm::vec3 across{0.f, 0.f, 1.f};
    kit.Part(Mesh::Box({0.1f, 0.36f, 0.07f}), lean * glm::vec3(0.f, 0.06f, 0.f), lean, color);
    kit.Part(Mesh::Box({0.16f, 0.05f, 0.08f}), lean * glm::vec3(0.f, 0.24f, 0.f), lean, edge);
    // The head: two bars meeting at the point.
    for (const float side : {-1.f, 1.f})
        kit.Part(Mesh::Box({0.1f, 0.3f, 0.07f}), lean * glm::vec3(0.085f * side, -0.1f, 0.f),
                 lean * Facing(across, -45.f * side), color);
    kit.Part(Mesh::Box({0.09f, 0.09f, 0.08f}), lean * glm::vec3(0.f, -0.2f, 0.f),
             lean * Facing(across, 45.f), edge);
    return kit.Build();
}

std::shared_ptr<const Model> CoinModel() {
    ModelKit kit("Coin");
    constexpr float kRadius = 0.5f;
    // The face sits lower than the rim and the emblem, so both stand out of it.
    kit.Part(Mesh::Cylinder(kRadius - 0.5f * kCoinRimWidth, 0.7f * kCoinThickness), {}, kFaceZ,
             P::kGold);
    const float segment = glm::two_pi<float>() * kRadius / kCoinRimSegments * 1.08f;
    for (int i = 0; i < kCoinRimSegments; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kCoinRimSegments;
        const glm::vec3 at{std::cos(angle) * (kRadius - 0.5f * kCoinRimWidth),
                           std::sin(angle) * (kRadius - 0.5f * kCoinRimWidth), 0.f};
        kit.Part(Mesh::Box({kCoinRimWidth, segment, kCoinThickness}), at,
                 Facing({0.f, 0.f, 1.f}, glm::degrees(angle)), P::kCoinRim);
    }
    kit.Part(Mesh::HexPrism(0.22f, 0.85f * kCoinThickness), {}, kFaceZ, P::kCoinRim);
    return kit.Build();
}

}  // namespace hexisle
