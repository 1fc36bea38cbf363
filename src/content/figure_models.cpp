// Figure models: capsule limbs, a round head and a hat, in proportions that read when small.
#include "content/figure_models.hpp"

#include "content/model_kit.hpp"
#include "content/model_palette.hpp"

namespace hexisle {

std::shared_ptr<const Model> FigureModel(Color shirt) {
    namespace P = ModelPalette;
    constexpr Color kTrousers{0.16f, 0.24f, 0.45f, 1.f};
    constexpr Color kShoes{0.18f, 0.11f, 0.06f, 1.f};
    ModelKit kit("Figure");
    for (const float side : {-1.f, 1.f}) {
        kit.Capsule(0.075f, 0.46f, {0.09f * side, 0.25f, 0.f}, kTrousers);
        kit.Box({0.1f, 0.06f, 0.16f}, {0.09f * side, 0.03f, 0.03f}, kShoes);
        kit.Capsule(0.06f, 0.42f, {0.235f * side, 0.66f, 0.f}, shirt);
        kit.Sphere(0.055f, {0.235f * side, 0.45f, 0.f}, P::kSkin);
    }
    kit.Capsule(0.17f, 0.5f, {0.f, 0.68f, 0.f}, shirt);
    kit.Box({0.3f, 0.06f, 0.3f}, {0.f, 0.5f, 0.f}, P::kDarkWood);
    kit.Sphere(0.15f, {0.f, 1.02f, 0.f}, P::kSkin);
    // Eyes mark the front, which walks along +z as the worker turns.
    for (const float side : {-1.f, 1.f})
        kit.Sphere(0.022f, {0.055f * side, 1.04f, 0.135f}, P::kBlackSteel);
    kit.Cylinder(0.22f, 0.025f, {0.f, 1.12f, 0.f}, P::kWheat);
    kit.Cylinder(0.12f, 0.1f, {0.f, 1.18f, 0.f}, P::kWheat);
    return kit.Build();
}

}  // namespace hexisle
