// Renderable look: mesh values and their guards, a swapped mesh showing through the renderer,
// and the draw list the front-end reads.
#include <gtest/gtest.h>

#include "platform/display/enabled_set.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Covers what the front-end reads in order to draw: the mesh values, the renderer that carries
// them and the list of renderers to go through. A mesh is checked on its own first, then through a
// renderer whose mesh is overridden by a filter on the same object. The last test follows
// membership of the enabled set as objects are deactivated, hidden, disabled and destroyed, and
// pins down the order of the list.
TEST(RenderMesh, ShapesKnowTheirExtentsAndRefuseImpossibleDimensions) {
    struct Case {
        Mesh mesh;
        glm::vec3 extents;
    };
    // Extents are half sizes from the centre. A hexagonal prism of radius 2 and height 0.5 reaches
    // 2 along z, 2 * sqrt(3) / 2 = 1.732 along x and 0.25 along y. The capsule asks for height 1
    // but its two caps of radius 1 need 2, hence the half height of 1. An asset mesh and an empty
    // one report zero.
    const Case cases[] = {
        {Mesh::HexPrism(2.f, 0.5f), {std::sqrt(3.f), 0.25f, 2.f}},
        {Mesh::Box({2, 4, 6}), {1, 2, 3}},
        {Mesh::Sphere(1.5f), {1.5f, 1.5f, 1.5f}},
        {Mesh::Cylinder(1, 3), {1, 1.5f, 1}},
        {Mesh::Capsule(1, 1), {1, 1, 1}},  // never shorter than its caps
        {Mesh::Quad({4, 2}), {2, 1, 0}},
        {Mesh::FromAsset("mill_level2"), {0, 0, 0}},
        {Mesh{}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mesh.shape));
        const glm::vec3 extents = c.mesh.Extents();
        EXPECT_NEAR(extents.x, c.extents.x, 1e-5f);
        EXPECT_NEAR(extents.y, c.extents.y, 1e-5f);
        EXPECT_NEAR(extents.z, c.extents.z, 1e-5f);
    }
    // Bad dimensions are refused when the mesh is made, so a negative, NaN or infinite size never
    // reaches a renderer.
    EXPECT_THROW((void)Mesh::Box({1, -1, 1}), std::invalid_argument);
    EXPECT_THROW((void)Mesh::Sphere(NAN), std::invalid_argument);
    EXPECT_THROW((void)Mesh::HexPrism(1.f, INFINITY), std::invalid_argument);
    EXPECT_THROW((void)Mesh::FromAsset(""), std::invalid_argument);
}

TEST(RenderMesh, AFilterSuppliesTheMeshAndSwappingItChangesWhatIsDrawn) {
    World world;
    GameObject& point = world.CreateObject("upgrade point");
    auto& renderer = point.AddComponent<MeshRenderer>(Mesh::Box({1, 1, 1}), Colors::kBlack);
    EXPECT_EQ(renderer.mesh(), Mesh::Box({1, 1, 1}));

    auto& filter = point.AddComponent<MeshFilter>(Mesh::FromAsset("upgrade_level1"));
    // The filter's mesh wins over the box given to the renderer, even though the filter was added
    // later.
    EXPECT_EQ(renderer.mesh().asset, "upgrade_level1");
    filter.SetMesh(Mesh::FromAsset("upgrade_level2"));
    EXPECT_EQ(renderer.mesh(), Mesh::FromAsset("upgrade_level2"));

    // Setting the colour through the base reference must reach the same value that the renderer
    // reports.
    ColorProperty& tint = renderer;
    tint.SetColor({1, 0, 0, 0.5f});
    EXPECT_EQ(renderer.color(), Color(1, 0, 0, 0.5f));
    // An unset block and an empty one are different states: the optional has no value until a
    // block is set, even an empty one.
    EXPECT_FALSE(renderer.propertyBlock().has_value());
    renderer.SetPropertyBlock({});
    EXPECT_TRUE(renderer.propertyBlock()->empty());
}

TEST(RenderMesh, TheDrawListHoldsEnabledRenderersOnActiveObjects) {
    World world;
    auto drawList = [&] { return world.System<EnabledSet<MeshRenderer>>().Members(); };
    GameObject& island = world.CreateObject("island");
    auto& hex = world.CreateObject("hex", &island.transform())
                    .AddComponent<MeshRenderer>(Mesh::HexPrism(1, 0.2f));
    auto& wall = world.CreateObject("wall").AddComponent<MeshRenderer>(Mesh::Box({1, 2, 1}));
    EXPECT_EQ(drawList(), (std::vector<MeshRenderer*>{&hex, &wall}));

    island.SetActive(false);
    // Deactivating the parent takes the child's renderer off the list at once, with no world step
    // in between.
    EXPECT_EQ(drawList(), std::vector<MeshRenderer*>{&wall});
    EXPECT_FALSE(hex.IsDrawn());
    island.SetActive(true);
    wall.SetVisible(false);
    EXPECT_TRUE(hex.IsDrawn());
    EXPECT_FALSE(wall.IsDrawn()) << "hidden but still listed: the flag is the front-end's to read";
    world.DestroyImmediate(wall.gameObject());
    EXPECT_EQ(drawList(), std::vector<MeshRenderer*>{&hex});

    // Many leaving at once keeps the order of those that stay.
    std::vector<MeshRenderer*> expected{&hex};
    std::vector<MeshRenderer*> made;
    for (int i = 0; i < 12; ++i)
        made.push_back(&world.CreateObject("tile").AddComponent<MeshRenderer>());
    for (int i = 0; i < 12; ++i) {
        // Tiles 3, 7 and 11 stay while the nine others leave, so gaps open between the survivors.
        if (i % 4 == 3)
            expected.push_back(made[i]);
        else
            made[i]->SetEnabled(false);
    }
    EXPECT_EQ(drawList(), expected);
    // A renderer that comes back joins at the end, behind tile 11, and doesn't regain its old
    // place.
    made[0]->SetEnabled(true);
    expected.push_back(made[0]);
    EXPECT_EQ(drawList(), expected);

    auto& icon = world.CreateObject("icon").AddComponent<SpriteRenderer>(Sprite{"coin"});
    EXPECT_EQ(world.System<EnabledSet<SpriteRenderer>>().Members(),
              std::vector<SpriteRenderer*>{&icon});
}

}  // namespace
}  // namespace hexisle
