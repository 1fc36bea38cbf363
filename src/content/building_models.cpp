// Building models: a field, sawmill, fishing hut, mines, oil pump, workshops and stalls.
#include "content/building_models.hpp"

#include "content/model_kit.hpp"
#include "content/model_palette.hpp"
#include "content/scene_palette.hpp"

namespace hexisle {
namespace {

namespace P = ModelPalette;

// Scales the three colour channels and leaves w, the alpha, as it was. Nothing is clamped: k below
// 1 darkens, so 0.5 at 0.8 becomes 0.4, while k above 1 brightens and can push a channel past 1.
Color Tint(Color c, float k) {
    return {c.x * k, c.y * k, c.z * k, c.w};
}

// Walls with a door and a pitched roof: the base of every workshop.
void House(ModelKit& kit, glm::vec3 size, glm::vec3 at, Color walls, Color roof) {
    // `at` is the middle of the house's footprint on the ground. Boxes are placed by their centre,
    // so the walls go up by half their height to stand at at.y.
    kit.Box(size, at + glm::vec3(0.f, size.y * 0.5f, 0.f), walls);
    // The door faces the camera at -z. Its centre lies 0.01 outside the wall and it is 0.04 thick,
    // so 0.03 of it stands proud; flush with the wall, the two faces would flicker.
    kit.Box({size.x * 0.22f, size.y * 0.6f, 0.04f},
            at + glm::vec3(0.f, size.y * 0.3f, -size.z * 0.5f - 0.01f), P::kDarkWood);
    // Rises from the top of the walls and is a little wider and deeper than they are, which gives
    // the eaves. Its height follows the wall height: walls of 0.4 get a roof of 0.22.
    kit.Roof(size.x + 0.1f, size.z + 0.12f, size.y * 0.55f, at + glm::vec3(0.f, size.y, 0.f), roof);
}

std::shared_ptr<const Model> Field() {
    ModelKit kit("Field");
    kit.Box({1.05f, 0.06f, 0.95f}, {0.f, 0.03f, 0.f}, P::kSoil);
    // Five rows from z = -0.38 to 0.38 in steps of 0.19. With their width of 0.09 the outer rows
    // end at 0.425, inside the soil's edge at 0.475.
    for (int row = 0; row < 5; ++row) {
        const float z = -0.38f + 0.19f * static_cast<float>(row);
        kit.Box({0.92f, 0.16f, 0.09f}, {0.f, 0.13f, z}, P::kWheat);
        kit.Box({0.92f, 0.05f, 0.05f}, {0.f, 0.24f, z}, Tint(P::kWheat, 1.05f));
    }
    for (const float x : {-0.55f, 0.55f})
        for (const float z : {-0.5f, 0.5f})
            kit.Box({0.05f, 0.28f, 0.05f}, {x, 0.14f, z}, P::kWood);
    // Rails run along the front and back only. Each reaches x = 0.56 and so ends inside the posts,
    // which span 0.525 to 0.575.
    kit.Box({1.12f, 0.04f, 0.03f}, {0.f, 0.22f, -0.5f}, P::kPaleWood);
    kit.Box({1.12f, 0.04f, 0.03f}, {0.f, 0.22f, 0.5f}, P::kPaleWood);
    // A scarecrow makes the flat field stand out from the grass around it.
    kit.Box({0.04f, 0.55f, 0.04f}, {0.3f, 0.4f, 0.05f}, P::kWood);
    kit.Box({0.34f, 0.04f, 0.04f}, {0.3f, 0.5f, 0.05f}, P::kWood);
    kit.Box({0.14f, 0.18f, 0.1f}, {0.3f, 0.46f, 0.05f}, P::kRedRoof);
    // The head covers the top of the pole: the pole ends at 0.675, the sphere spans 0.57 to 0.71.
    kit.Sphere(0.07f, {0.3f, 0.64f, 0.05f}, P::kWheat);
    return kit.Build();
}

std::shared_ptr<const Model> Sawmill() {
    ModelKit kit("Sawmill");
    // An open shed on posts over the saw, logs piled beside it.
    for (const float x : {-0.32f, 0.22f})
        for (const float z : {-0.25f, 0.25f})
            kit.Box({0.06f, 0.5f, 0.06f}, {x, 0.25f, z}, P::kDarkWood);
    // The posts stand at x = -0.32 and 0.22, so the middle of the shed is x = -0.05; bench, roof
    // and blade share it and have to move together with the posts.
    kit.Box({0.6f, 0.12f, 0.56f}, {-0.05f, 0.06f, 0.f}, P::kPaleWood);
    kit.Roof(0.72f, 0.7f, 0.28f, {-0.05f, 0.5f, 0.f}, P::kWood);
    // The cylinder's axis points up, and the quarter turn about x lays it along z, so the disc
    // stands on edge with its face to the camera. It reaches down to 0.07, below the bench top at
    // 0.12, which makes it look set into the bench.
    kit.Part(Mesh::Cylinder(0.17f, 0.02f), {-0.05f, 0.24f, 0.f},
             glm::angleAxis(glm::radians(90.f), glm::vec3(1.f, 0.f, 0.f)), P::kSteel);
    // Bottom layer of a 3-2-1 pile. Logs 0.15 thick lie 0.16 apart; the next layers sit midway
    // between them and about 0.13 higher, the height at which such round logs touch. A new radius
    // needs new spacing in both directions.
    for (int i = 0; i < 3; ++i)
        kit.Log(0.075f, 0.62f, {0.46f, 0.08f, -0.2f + 0.16f * static_cast<float>(i)}, P::kWood,
                90.f);
    kit.Log(0.075f, 0.62f, {0.46f, 0.21f, -0.12f}, P::kWood, 90.f);
    kit.Log(0.075f, 0.62f, {0.46f, 0.21f, 0.04f}, Tint(P::kWood, 1.15f), 90.f);
    kit.Log(0.075f, 0.62f, {0.46f, 0.33f, -0.04f}, P::kWood, 90.f);
    return kit.Build();
}

std::shared_ptr<const Model> FishingHut() {
    ModelKit kit("FishingHut");
    // The pier runs out towards the camera, a rod over its end.
    kit.Box({0.3f, 0.05f, 0.5f}, {0.24f, 0.14f, -0.34f}, P::kPaleWood);
    // The posts rise to 0.2, a little above the deck's top at 0.165, so their heads show as
    // mooring posts.
    for (const float z : {-0.54f, -0.3f})
        for (const float x : {0.12f, 0.36f})
            kit.Cylinder(0.03f, 0.2f, {x, 0.1f, z}, P::kDarkWood);
    House(kit, {0.5f, 0.38f, 0.42f}, {-0.16f, 0.f, 0.14f}, {0.55f, 0.75f, 0.88f, 1.f},
          P::kBlueRoof);
    kit.Cylinder(0.07f, 0.14f, {0.3f, 0.24f, -0.45f}, P::kWood);
    kit.Slab({0.02f, 0.02f, 0.4f}, {0.16f, 0.36f, -0.44f}, P::kDarkWood, -35.f);
    kit.Sphere(0.05f, {-0.05f, 0.05f, -0.5f}, {1.f, 0.25f, 0.15f, 1.f});
    return kit.Build();
}

// One mound serves every mined kind, and the colour passed in is the one thing that differs
// between them.
std::shared_ptr<const Model> Mine(Color ore) {
    ModelKit kit("Mine");
    // Flattened to a half height of 0.28 around y = 0.14, so the lowest part is below the ground
    // and the rest reads as a mound 0.42 high.
    kit.Sphere(0.4f, {0.f, 0.14f, 0.12f}, P::kStone, {1.2f, 0.7f, 1.f});
    kit.Sphere(0.24f, {0.32f, 0.06f, 0.f}, P::kDarkStone, {1.f, 0.7f, 1.f});
    // A dark block stands in for the opening, since the mound is solid. It begins at z = -0.29,
    // just in front of the mound's surface at -0.28; further back the stone would swallow it.
    kit.Box({0.3f, 0.3f, 0.1f}, {-0.05f, 0.15f, -0.34f}, P::kShadowHole);
    kit.Box({0.06f, 0.36f, 0.06f}, {-0.22f, 0.18f, -0.38f}, P::kWood);
    kit.Box({0.06f, 0.36f, 0.06f}, {0.12f, 0.18f, -0.38f}, P::kWood);
    kit.Box({0.44f, 0.07f, 0.08f}, {-0.05f, 0.38f, -0.38f}, P::kWood);
    // The ore shows as chunks on the mound and a loaded cart at the mouth.
    kit.Box({0.22f, 0.1f, 0.14f}, {0.32f, 0.09f, -0.42f}, P::kDarkWood);
    // The chunks are 0.08 wide but 0.06 apart, and turned by 0, 30 and 60 degrees, so they overlap
    // into a heap. Their undersides sink 0.01 into the cart.
    for (int i = 0; i < 3; ++i)
        kit.Box({0.08f, 0.08f, 0.08f}, {0.26f + 0.06f * static_cast<float>(i), 0.17f, -0.42f}, ore,
                30.f * static_cast<float>(i));
    // Rooted in the slope: the mound is about 0.36 high here and the chunk spans 0.29 to 0.47.
    // Changing the mound's size can bury these two or leave them floating.
    kit.Box({0.1f, 0.18f, 0.1f}, {-0.3f, 0.38f, 0.1f}, ore, 20.f);
    kit.Box({0.08f, 0.14f, 0.08f}, {0.18f, 0.4f, 0.22f}, ore, -25.f);
    return kit.Build();
}

std::shared_ptr<const Model> OilPump() {
    ModelKit kit("OilPump");
    kit.Box({0.7f, 0.06f, 0.4f}, {0.f, 0.03f, 0.f}, P::kDarkStone);
    // Two legs with mirrored tilts, one on each side of the beam.
    kit.Slab({0.05f, 0.5f, 0.05f}, {0.f, 0.26f, -0.08f}, P::kSteel, -12.f);
    kit.Slab({0.05f, 0.5f, 0.05f}, {0.f, 0.26f, 0.08f}, P::kSteel, 12.f);
    kit.Part(Mesh::Box({0.7f, 0.07f, 0.07f}), {0.f, 0.52f, 0.f},
             glm::angleAxis(glm::radians(10.f), glm::vec3(0.f, 0.f, 1.f)),
             {0.95f, 0.55f, 0.1f, 1.f});
    // The beam's 10 degree tilt lowers its -x end to about y = 0.46, x = -0.34. This head encloses
    // that end, and the rod below runs up into it, so a new tilt means moving both.
    kit.Box({0.1f, 0.2f, 0.1f}, {-0.36f, 0.48f, 0.f}, {0.95f, 0.55f, 0.1f, 1.f});
    kit.Box({0.02f, 0.42f, 0.02f}, {-0.4f, 0.22f, 0.f}, P::kBlackSteel);
    kit.Box({0.16f, 0.16f, 0.16f}, {0.3f, 0.12f, 0.f}, P::kBlackSteel);
    kit.Cylinder(0.16f, 0.36f, {0.1f, 0.18f, 0.32f}, P::kBlackSteel);
    // The band's radius is 0.005 larger than the drum's, enough to keep the red in front of the
    // black surface.
    kit.Cylinder(0.165f, 0.04f, {0.1f, 0.3f, 0.32f}, {0.9f, 0.15f, 0.1f, 1.f});
    return kit.Build();
}

std::shared_ptr<const Model> Bakery() {
    ModelKit kit("Bakery");
    House(kit, {0.62f, 0.4f, 0.5f}, {0.f, 0.f, 0.f}, P::kPlaster, P::kRedRoof);
    // Starts at 0.39, just under the wall top at 0.4, so no gap opens where it passes through the
    // roof, and ends at 0.81, where the smoke begins.
    kit.Box({0.12f, 0.42f, 0.12f}, {0.18f, 0.6f, 0.12f}, P::kBrick);
    kit.Sphere(0.08f, {0.19f, 0.88f, 0.12f}, P::kSmoke);
    kit.Box({0.26f, 0.1f, 0.03f}, {-0.18f, 0.3f, -0.27f}, P::kWood);
    kit.Sphere(0.06f, {-0.18f, 0.3f, -0.3f}, ScenePalette::PieceColor(ResourceType::Bread),
               {1.6f, 0.8f, 1.f});
    return kit.Build();
}

std::shared_ptr<const Model> Carpentry() {
    ModelKit kit("Carpentry");
    House(kit, {0.55f, 0.36f, 0.5f}, {-0.12f, 0.f, 0.06f}, P::kPaleWood, P::kSlate);
    // Planks 0.035 thick at steps of 0.04 leave a thin gap, and each is 5% darker than the one
    // below (1, 0.95, 0.9, 0.85), so the stack reads as separate boards.
    for (int i = 0; i < 4; ++i)
        kit.Box({0.08f, 0.035f, 0.55f}, {0.36f, 0.02f + 0.04f * static_cast<float>(i), -0.05f},
                Tint(ScenePalette::PieceColor(ResourceType::Plank), 1.f - 0.05f * i));
    kit.Box({0.26f, 0.03f, 0.08f}, {0.2f, 0.16f, -0.42f}, P::kWood);
    kit.Box({0.03f, 0.16f, 0.03f}, {0.1f, 0.08f, -0.42f}, P::kWood);
    kit.Box({0.03f, 0.16f, 0.03f}, {0.3f, 0.08f, -0.42f}, P::kWood);
    return kit.Build();
}

std::shared_ptr<const Model> Smokehouse() {
    ModelKit kit("Smokehouse");
    House(kit, {0.48f, 0.34f, 0.46f}, {-0.08f, 0.f, 0.05f}, P::kDarkStone, P::kDarkWood);
    kit.Box({0.16f, 0.5f, 0.16f}, {-0.18f, 0.6f, 0.1f}, P::kStone);
    // Puffs grow from 0.06 to 0.11 in radius while rising and drifting towards +x. The first
    // starts at 0.86, just above the chimney's top at 0.85.
    for (int i = 0; i < 3; ++i)
        kit.Sphere(0.06f + 0.025f * i, {-0.18f + 0.05f * i, 0.92f + 0.12f * i, 0.1f}, P::kSmoke);
    // A drying rack of fish in front.
    kit.Box({0.03f, 0.3f, 0.03f}, {0.18f, 0.15f, -0.35f}, P::kWood);
    kit.Box({0.03f, 0.3f, 0.03f}, {0.44f, 0.15f, -0.35f}, P::kWood);
    kit.Box({0.3f, 0.02f, 0.02f}, {0.31f, 0.29f, -0.35f}, P::kWood);
    for (int i = 0; i < 3; ++i)
        kit.Box({0.04f, 0.12f, 0.02f}, {0.22f + 0.09f * i, 0.21f, -0.35f},
                ScenePalette::PieceColor(ResourceType::Fish_Meat));
    return kit.Build();
}

// The general workshop for goods without a model of their own. The crate carries the full colour
// and the roof 80% of it, so the two stay related but distinct.
std::shared_ptr<const Model> Workshop(Color goods) {
    ModelKit kit("Workshop");
    House(kit, {0.6f, 0.38f, 0.5f}, {0.f, 0.f, 0.f}, P::kPlaster, Tint(goods, 0.8f));
    kit.Box({0.1f, 0.3f, 0.1f}, {-0.2f, 0.62f, 0.1f}, P::kStone);
    kit.Box({0.16f, 0.16f, 0.16f}, {0.38f, 0.08f, -0.3f}, goods);
    return kit.Build();
}

std::shared_ptr<const Model> Stall(Color goods, Color awning) {
    ModelKit kit("Stall");
    kit.Box({0.7f, 0.24f, 0.3f}, {0.f, 0.12f, -0.05f}, P::kWood);
    kit.Box({0.74f, 0.03f, 0.34f}, {0.f, 0.255f, -0.05f}, P::kPaleWood);
    // The back posts are 0.1 taller than the front ones and stand 0.3 behind them, which matches
    // the awning's slope: 0.3 at 18 degrees falls about 0.1.
    for (const float x : {-0.34f, 0.34f}) {
        kit.Box({0.04f, 0.62f, 0.04f}, {x, 0.31f, -0.18f}, P::kDarkWood);
        kit.Box({0.04f, 0.72f, 0.04f}, {x, 0.36f, 0.12f}, P::kDarkWood);
    }
    // A striped awning sloping down to the front.
    for (int i = 0; i < 5; ++i)
        kit.Slab({0.16f, 0.03f, 0.44f}, {-0.32f + 0.16f * i, 0.68f, -0.05f},
                 i % 2 == 0 ? awning : P::kCloth, 18.f);
    // Stands on the counter board, whose top is at 0.27, each piece turned 15 degrees further than
    // the last.
    for (int i = 0; i < 4; ++i)
        kit.Box({0.1f, 0.08f, 0.1f}, {-0.24f + 0.16f * i, 0.31f, -0.08f}, goods, 15.f * i);
    kit.Box({0.5f, 0.4f, 0.3f}, {0.f, 0.2f, 0.3f}, P::kPlaster);
    return kit.Build();
}

// Goods colours are earthy and close together; awnings are loud so stalls tell apart.
Color AwningColor(ResourceType accepts) {
    constexpr Color kAwnings[] = {{0.85f, 0.15f, 0.15f, 1.f},
                                  {0.15f, 0.62f, 0.25f, 1.f},
                                  {0.18f, 0.40f, 0.85f, 1.f},
                                  {0.95f, 0.55f, 0.10f, 1.f},
                                  {0.60f, 0.25f, 0.75f, 1.f}};
    switch (accepts) {
        case ResourceType::Bread:
            return kAwnings[0];
        case ResourceType::Lumber:
            return kAwnings[1];
        default:
            // Bread and lumber have colours of their own; the rest share the last three by enum
            // value. Value 4 gives 4 % 3 + 2 = 3, the orange. Two of these kinds whose values
            // differ by 3 get the same awning.
            return kAwnings[static_cast<int>(accepts) % 3 + 2];
    }
}

}  // namespace

// Builds a new model on each call, so a caller that wants many buildings to share one must keep
// the result, as MakeBuildingTemplates does.
std::shared_ptr<const Model> BuildingModel(const BuildingTemplateData& data) {
    // A generator is coloured by what it gives, other types by what they take. The general
    // converter below ignores this colour and asks for that of its product.
    const Color goods = ScenePalette::PieceColor(
        data.buildType == BuildType::Generator ? data.produces : data.accepts);
    switch (data.buildType) {
        case BuildType::Generator:
            switch (data.produces) {
                case ResourceType::Wheat:
                    return Field();
                case ResourceType::Lumber:
                    return Sawmill();
                case ResourceType::Fish:
                    return FishingHut();
                case ResourceType::Oil:
                case ResourceType::Gas:
                    return OilPump();
                default:
                    return Mine(goods);
            }
        case BuildType::Converter:
            switch (data.produces) {
                case ResourceType::Bread:
                    return Bakery();
                case ResourceType::Plank:
                    return Carpentry();
                case ResourceType::Fish_Meat:
                    return Smokehouse();
                default:
                    return Workshop(ScenePalette::PieceColor(data.produces));
            }
        case BuildType::Shop:
            return Stall(goods, AwningColor(data.accepts));
        case BuildType::none:
            break;
    }
    // Reached for BuildType::none, and for a value outside the enum; each branch for the other
    // types returns. Coloured by build type because no goods apply.
    return Workshop(ScenePalette::BuildingColor(data.buildType));
}

}  // namespace hexisle
