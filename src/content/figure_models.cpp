// Figure models: capsule limbs, a round head, a hat, and a tool for each work.
#include "content/figure_models.hpp"

#include "content/model_kit.hpp"
#include "content/model_palette.hpp"

namespace hexisle {
namespace {

namespace P = ModelPalette;

constexpr Color kTrousers{0.16f, 0.24f, 0.45f, 1.f};
constexpr Color kShoes{0.18f, 0.11f, 0.06f, 1.f};
// Tools hang from the hand along the arm (-y), their heads at the far end.
constexpr float kHandle = 0.38f;
constexpr glm::vec3 kToolEnd{0.f, -kHandle, 0.f};

std::shared_ptr<const Model> Torso(Color shirt) {
    ModelKit kit("FigureTorso");
    // Built about the hips, where the torso leans from.
    const glm::vec3 hip{0.f, kFigureHip.y, 0.f};
    kit.Capsule(0.17f, 0.5f, glm::vec3(0.f, 0.68f, 0.f) - hip, shirt);
    kit.Box({0.3f, 0.06f, 0.3f}, glm::vec3(0.f, 0.5f, 0.f) - hip, P::kDarkWood);
    kit.Sphere(0.15f, glm::vec3(0.f, 1.02f, 0.f) - hip, P::kSkin);
    // Eyes mark the front, which walks along +z as the worker turns.
    for (const float side : {-1.f, 1.f})
        kit.Sphere(0.022f, glm::vec3(0.055f * side, 1.04f, 0.135f) - hip, P::kBlackSteel);
    kit.Cylinder(0.22f, 0.025f, glm::vec3(0.f, 1.12f, 0.f) - hip, P::kWheat);
    kit.Cylinder(0.12f, 0.1f, glm::vec3(0.f, 1.18f, 0.f) - hip, P::kWheat);
    return kit.Build();
}

std::shared_ptr<const Model> Arm(Color shirt) {
    ModelKit kit("FigureArm");
    kit.Capsule(0.06f, 0.42f, {0.f, -0.2f, 0.f}, shirt);
    kit.Sphere(0.055f, kFigureHand, P::kSkin);
    return kit.Build();
}

std::shared_ptr<const Model> Leg() {
    ModelKit kit("FigureLeg");
    kit.Capsule(0.075f, 0.46f, {0.f, -0.22f, 0.f}, kTrousers);
    kit.Box({0.1f, 0.06f, 0.16f}, {0.f, 0.03f - kFigureHip.y, 0.03f}, kShoes);
    return kit.Build();
}

ModelKit& Handle(ModelKit& kit, float length = kHandle) {
    return kit.Cylinder(0.018f, length, {0.f, -0.5f * length, 0.f}, P::kPaleWood);
}

std::shared_ptr<const Model> Hoe() {
    ModelKit kit("Hoe");
    Handle(kit).Box({0.05f, 0.03f, 0.14f}, kToolEnd + glm::vec3(0.f, 0.f, 0.06f), P::kSteel);
    return kit.Build();
}

std::shared_ptr<const Model> Axe() {
    ModelKit kit("Axe");
    Handle(kit).Box({0.03f, 0.1f, 0.13f}, kToolEnd + glm::vec3(0.f, 0.03f, 0.07f), P::kSteel);
    return kit.Build();
}

std::shared_ptr<const Model> Rod() {
    ModelKit kit("Rod");
    // A long thin rod with its line and a red float.
    Handle(kit, 0.7f).Box({0.006f, 0.006f, 0.3f}, {0.f, -0.7f, 0.15f}, P::kCloth);
    kit.Sphere(0.03f, {0.f, -0.7f, 0.3f}, {1.f, 0.25f, 0.15f, 1.f});
    return kit.Build();
}

std::shared_ptr<const Model> Pickaxe() {
    ModelKit kit("Pickaxe");
    Handle(kit).Slab({0.03f, 0.03f, 0.3f}, kToolEnd, P::kSteel, 0.f);
    for (const float z : {-1.f, 1.f})
        kit.Slab({0.025f, 0.025f, 0.08f}, kToolEnd + glm::vec3(0.f, 0.02f, 0.17f * z),
                 P::kDarkStone, 30.f * z);
    return kit.Build();
}

std::shared_ptr<const Model> Wrench() {
    ModelKit kit("Wrench");
    kit.Box({0.03f, kHandle, 0.04f}, {0.f, -0.5f * kHandle, 0.f}, {0.9f, 0.15f, 0.1f, 1.f});
    for (const float z : {-1.f, 1.f})
        kit.Box({0.03f, 0.08f, 0.03f}, kToolEnd + glm::vec3(0.f, -0.03f, 0.04f * z), P::kSteel);
    return kit.Build();
}

}  // namespace

std::shared_ptr<const FigureParts> MakeFigureParts(Color shirt) {
    auto parts = std::make_shared<FigureParts>();
    parts->torso = Torso(shirt);
    parts->arm = Arm(shirt);
    parts->leg = Leg();
    parts->tools = {Hoe(), Axe(), Rod(), Pickaxe(), Wrench()};
    return parts;
}

}  // namespace hexisle
