// Piece models: each kind of goods in a shape a player knows from its silhouette.
#include "content/piece_models.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/model_kit.hpp"
#include "content/model_palette.hpp"
#include "content/prop_models.hpp"

namespace hexisle {
namespace {

namespace P = ModelPalette;

// Builds the model of each resource piece from a few primitives. PieceModel picks a builder by
// resource type and passes the piece's colour; the builder fills a ModelKit around the origin and
// returns the finished shared model. Shade derives the detail tones from that colour, multiplying
// red, green and blue with a cap at 1 and leaving alpha alone, so a bright colour may lighten less
// than asked. Parts overlap on purpose, and details reach slightly past the body they sit on, as
// they would otherwise be buried in it.
Color Shade(Color c, float k) {
    return {std::min(1.f, c.x * k), std::min(1.f, c.y * k), std::min(1.f, c.z * k), c.w};
}

glm::quat Tilt(glm::vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

constexpr glm::vec3 kAcross{1.f, 0.f, 0.f};
constexpr glm::vec3 kDepth{0.f, 0.f, 1.f};

std::shared_ptr<const Model> Sheaf(Color straw) {
    ModelKit kit("Sheaf");
    for (int i = 0; i < 6; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / 6.f;
        const glm::vec3 at{0.12f * std::cos(angle), 0.f, 0.12f * std::sin(angle)};
        // The axis is level and at right angles to the stalk's direction from the centre, so each
        // stalk leans outwards. At angle 0 the axis is -z and the top moves by 0.4 * sin 8, about
        // 0.06, towards +x; the ear's factor of 1.6 puts it at 0.19, close to that tip.
        kit.Part(Mesh::Cylinder(0.045f, 0.8f), at,
                 Tilt({std::sin(angle), 0.f, -std::cos(angle)}, 8.f), straw);
        kit.Sphere(0.08f, at * 1.6f + glm::vec3(0.f, 0.4f, 0.f), Shade(straw, 1.1f),
                   {0.8f, 1.6f, 0.8f});
    }
    // The band's radius of 0.2 must exceed 0.165, the outer reach of the stalks at their middle,
    // or they would poke through.
    kit.Cylinder(0.2f, 0.07f, {0.f, 0.f, 0.f}, P::kDarkWood);
    return kit.Build();
}

std::shared_ptr<const Model> Loaf(Color crust) {
    ModelKit kit("Loaf");
    kit.Sphere(0.5f, {0.f, -0.05f, 0.f}, crust, {1.f, 0.55f, 0.62f});
    // Three scores at x = -0.22, 0 and 0.22, level but turned by 25 degrees. The crust's top is at
    // -0.05 + 0.5 * 0.55 = 0.225, so they lie almost flush with it.
    for (int i = 0; i < 3; ++i)
        kit.Slab({0.06f, 0.03f, 0.34f}, {-0.22f + 0.22f * i, 0.21f, 0.f}, Shade(crust, 1.3f), 0.f,
                 25.f);
    return kit.Build();
}

std::shared_ptr<const Model> Fish(Color scales) {
    ModelKit kit("Fish");
    kit.Sphere(0.36f, {0.08f, 0.f, 0.f}, scales, {1.35f, 0.75f, 0.45f});
    // A forked tail and a fin.
    for (const float side : {-1.f, 1.f})
        kit.Part(Mesh::Box({0.26f, 0.12f, 0.04f}), {-0.46f, 0.09f * side, 0.f},
                 Tilt(kDepth, 30.f * side), Shade(scales, 0.8f));
    kit.Part(Mesh::Box({0.24f, 0.14f, 0.03f}), {0.02f, 0.28f, 0.f}, Tilt(kDepth, -15.f),
             Shade(scales, 0.8f));
    // Squashed to 0.45, the body is only 0.162 deep to each side, so eyes at 0.15 sit partly sunk
    // and still show.
    for (const float side : {-1.f, 1.f})
        kit.Sphere(0.045f, {0.38f, 0.06f, 0.15f * side}, P::kBlackSteel);
    return kit.Build();
}

std::shared_ptr<const Model> Fillet(Color flesh) {
    ModelKit kit("Fillet");
    kit.Sphere(0.45f, {}, flesh, {1.1f, 0.32f, 0.7f});
    for (int i = 0; i < 4; ++i)
        kit.Slab({0.04f, 0.03f, 0.5f}, {-0.3f + 0.2f * i, 0.13f, 0.f}, Shade(flesh, 1.25f), 0.f,
                 -20.f);
    return kit.Build();
}

std::shared_ptr<const Model> Crystals(Color glass) {
    ModelKit kit("Crystals");
    kit.Part(Mesh::HexPrism(0.16f, 0.8f), {0.f, 0.f, 0.f}, Tilt(kAcross, 5.f), glass);
    // A positive turn about z leans the top towards -x, so the left crystal takes 28 and the right
    // one -30 to spread outwards. Their feet then meet near the middle, inside the stone base.
    kit.Part(Mesh::HexPrism(0.12f, 0.56f), {-0.2f, -0.1f, 0.05f}, Tilt(kDepth, 28.f),
             Shade(glass, 0.85f));
    kit.Part(Mesh::HexPrism(0.11f, 0.5f), {0.2f, -0.12f, -0.04f}, Tilt(kDepth, -30.f),
             Shade(glass, 1.1f));
    kit.Prism(0.3f, 0.1f, {0.f, -0.35f, 0.f}, P::kDarkStone);
    return kit.Build();
}

std::shared_ptr<const Model> Crown(Color gem) {
    ModelKit kit("Crown");
    kit.Cylinder(0.36f, 0.26f, {0.f, -0.15f, 0.f}, P::kGold);
    for (int i = 0; i < 5; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / 5.f;
        const glm::vec3 rim{0.3f * std::cos(angle), 0.f, 0.3f * std::sin(angle)};
        // Turning by minus the angle keeps a flat face of each point outwards around the ring. The
        // points start at y = -0.04, just below the band's top at -0.02, so no gap shows.
        kit.Box({0.1f, 0.24f, 0.1f}, rim + glm::vec3(0.f, 0.08f, 0.f), P::kGold,
                -glm::degrees(angle));
        kit.Sphere(0.07f, rim + glm::vec3(0.f, 0.24f, 0.f), gem);
    }
    // On the band's front surface, at -z where the camera looks from.
    kit.Sphere(0.09f, {0.f, -0.12f, -0.36f}, gem);
    return kit.Build();
}

std::shared_ptr<const Model> Ore(Color vein) {
    ModelKit kit("Ore");
    kit.Part(Mesh::Box({0.6f, 0.46f, 0.5f}), {}, Tilt({1.f, 1.f, 0.f}, 25.f), P::kDarkStone);
    // The turn comes from the lump's own x, giving 8, -8.8 and 0 degrees, so the three don't look
    // lined up.
    for (const glm::vec3 at : {glm::vec3(0.2f, 0.2f, -0.2f), glm::vec3(-0.22f, 0.1f, -0.18f),
                               glm::vec3(0.f, 0.3f, 0.1f)})
        kit.Box({0.18f, 0.16f, 0.16f}, at, vein, 40.f * at.x);
    return kit.Build();
}

std::shared_ptr<const Model> Ingot(Color metal) {
    ModelKit kit("Ingot");
    // Two stacked boxes that meet at y = 0 stand in for sloping sides; the darker lower one sets
    // off the step.
    kit.Box({0.8f, 0.2f, 0.4f}, {0.f, -0.1f, 0.f}, Shade(metal, 0.85f));
    kit.Box({0.66f, 0.16f, 0.28f}, {0.f, 0.08f, 0.f}, metal);
    return kit.Build();
}

std::shared_ptr<const Model> Log(Color bark) {
    ModelKit kit("Log");
    kit.Log(0.24f, 0.9f, {}, bark);
    // The pale discs end at 0.465 while the bark ends at 0.45, so the cut faces show and don't
    // flicker against the bark's own ends.
    for (const float x : {-0.455f, 0.455f})
        kit.Log(0.19f, 0.02f, {x, 0.f, 0.f}, P::kPaleWood);
    kit.Log(0.06f, 0.2f, {0.1f, 0.24f, 0.f}, Shade(bark, 0.8f), 70.f);
    return kit.Build();
}

std::shared_ptr<const Model> Planks(Color wood) {
    ModelKit kit("Planks");
    // Planks 0.1 thick at steps of 0.12 leave gaps of 0.02. Turns of -8, 0 and 8 degrees and a
    // darker tone for each higher plank keep them apart to the eye.
    for (int i = 0; i < 3; ++i)
        kit.Box({0.9f, 0.1f, 0.26f}, {0.f, -0.12f + 0.12f * i, 0.f}, Shade(wood, 1.f - 0.08f * i),
                8.f * static_cast<float>(i - 1));
    return kit.Build();
}

std::shared_ptr<const Model> Barrel(Color body, Color bands) {
    ModelKit kit("Barrel");
    kit.Cylinder(0.3f, 0.8f, {}, body);
    for (const float y : {-0.26f, 0.26f})
        kit.Cylinder(0.32f, 0.07f, {0.f, y, 0.f}, bands);
    // Runs through the whole barrel and stands out by 0.02 at both ends, so a cap shows whichever
    // way up it lies.
    kit.Cylinder(0.06f, 0.84f, {0.14f, 0.f, 0.f}, bands);
    return kit.Build();
}

std::shared_ptr<const Model> Canister(Color body) {
    ModelKit kit("Canister");
    kit.Capsule(0.26f, 0.8f, {}, body);
    kit.Cylinder(0.06f, 0.12f, {0.f, 0.42f, 0.f}, P::kSteel);
    kit.Box({0.2f, 0.04f, 0.04f}, {0.f, 0.47f, 0.f}, {0.9f, 0.15f, 0.1f, 1.f});
    kit.Cylinder(0.27f, 0.06f, {0.f, 0.f, 0.f}, Shade(body, 0.7f));
    return kit.Build();
}

std::shared_ptr<const Model> Gem(Color glass) {
    ModelKit kit("Gem");
    // Three prisms narrowing downwards, 0.4, 0.26 and 0.12 in radius, make the point of the cut
    // stone. Each overlaps the next a little, so changing a height means moving its neighbours.
    kit.Prism(0.4f, 0.24f, {0.f, 0.1f, 0.f}, glass);
    kit.Prism(0.26f, 0.22f, {0.f, -0.12f, 0.f}, Shade(glass, 0.8f));
    kit.Prism(0.12f, 0.16f, {0.f, -0.28f, 0.f}, Shade(glass, 0.7f));
    return kit.Build();
}

}  // namespace

// Each call builds a new model, so a caller that needs one often should keep it. `color` has no
// effect on the coin or the gold ore, whose colours are fixed. The switch has no default: a type
// without a case drops through to the gem.
std::shared_ptr<const Model> PieceModel(ResourceType type, Color color) {
    switch (type) {
        case ResourceType::Coin:
            return CoinModel();
        case ResourceType::Wheat:
            return Sheaf(color);
        case ResourceType::Bread:
            return Loaf(color);
        case ResourceType::Fish:
            return Fish(color);
        case ResourceType::Fish_Meat:
            return Fillet(color);
        case ResourceType::Crystal:
            return Crystals(color);
        case ResourceType::Jewelry:
            return Crown(color);
        case ResourceType::Gold_Ore:
            return Ore(P::kGold);
        case ResourceType::Gold_Ingot:
            return Ingot(color);
        case ResourceType::Lumber:
            return Log(color);
        case ResourceType::Plank:
            return Planks(color);
        case ResourceType::Oil:
            return Barrel(color, {0.9f, 0.15f, 0.1f, 1.f});
        case ResourceType::Gas:
            return Canister(color);
    }
    return Gem(color);
}

}  // namespace hexisle
