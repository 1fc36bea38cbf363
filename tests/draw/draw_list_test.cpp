// Batching for instanced draws: one batch per shape, variant and material, transparent ones
// last, capsules by proportion, assets as boxes, and instances the camera cannot see dropped.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "draw/render/draw_list.hpp"

namespace hexisle {
namespace {

// Moves without scaling, so the sizes in these tests come from the meshes alone.
glm::mat4 At(glm::vec3 position) {
    return glm::translate(glm::mat4(1.f), position);
}

// No frustum is set here, so the spread of positions drops nothing and only the mesh and colour
// decide what is accepted.
TEST(DrawList, GroupsByShapeVariantAndMaterialWithTransparentLast) {
    DrawList list;
    const std::string plain;
    const std::string glow = "Glow";
    list.Add(Mesh::HexPrism(1.f, 0.2f), At({0, 0, 0}), Colors::kWhite, plain);
    // Differs from the first prism only in size, which goes into the instance's scale, so the two
    // share a batch.
    list.Add(Mesh::HexPrism(2.f, 0.5f), At({3, 0, 0}), Colors::kWhite, plain);
    // Same shape and material as the first prism, but the alpha of 0.5 puts it in a transparent
    // batch of its own.
    list.Add(Mesh::HexPrism(1.f, 0.2f), At({6, 0, 0}), {1, 1, 1, 0.5f}, plain);
    list.Add(Mesh::HexPrism(1.f, 0.2f), At({9, 0, 0}), Colors::kWhite, glow);
    // A capsule's variant is its height in quarter radii: 2 / 0.5 and 4 / 1 both give 4 radii,
    // variant 16, while 3 / 0.5 gives 6 radii, variant 24.
    list.Add(Mesh::Capsule(0.5f, 2.f), At({0, 0, 3}), Colors::kWhite, plain);
    list.Add(Mesh::Capsule(1.f, 4.f), At({0, 0, 6}), Colors::kWhite, plain);
    list.Add(Mesh::Capsule(0.5f, 3.f), At({0, 0, 9}), Colors::kWhite, plain);
    list.Add(Mesh::FromAsset("tree.obj"), At({0, 0, 12}), Colors::kWhite, plain);
    // A mesh without a shape and a fully clear colour are both refused, so ten calls leave eight
    // instances.
    EXPECT_FALSE(list.Add(Mesh{}, At({0, 0, 0}), Colors::kWhite, plain));
    EXPECT_FALSE(list.Add(Mesh::Box(glm::vec3(1.f)), At({0, 0, 0}), Colors::kClear, plain));

    EXPECT_EQ(list.instanceCount(), 8u);
    std::vector<std::pair<BatchKey, std::size_t>> batches;
    for (const auto& [key, instances] : list.batches())
        batches.emplace_back(key, instances.size());
    // Opaque prisms, glowing prism, transparent prism, two capsule proportions and the asset's box
    // make six.
    ASSERT_EQ(batches.size(), 6u);
    EXPECT_TRUE(batches.back().first.transparent);
    // Skips transparent batches, since the transparent prism matches the plain ones in every other
    // field. A missing batch gives 0, which fails the checks below.
    auto count = [&](MeshShape shape, int variant, const std::string& material) {
        for (const auto& [key, n] : batches)
            if (key.shape == shape && key.variant == variant && key.material == material &&
                !key.transparent)
                return n;
        return std::size_t{0};
    };
    EXPECT_EQ(count(MeshShape::HexPrism, 0, plain), 2u);
    EXPECT_EQ(count(MeshShape::HexPrism, 0, glow), 1u);
    EXPECT_EQ(count(MeshShape::Capsule, 16, plain), 2u);  // both four radii tall
    EXPECT_EQ(count(MeshShape::Capsule, 24, plain), 1u);
    EXPECT_EQ(count(MeshShape::Box, 0, plain), 1u);

    list.Clear();
    EXPECT_EQ(list.instanceCount(), 0u);
}

TEST(DrawList, ScalesTheUnitShapeToTheMesh) {
    // The radius scales both x and z, and the height scales y.
    EXPECT_EQ(FitShape(Mesh::HexPrism(2.f, 0.5f)).scale, glm::vec3(2.f, 0.5f, 2.f));
    EXPECT_EQ(FitShape(Mesh::Box({1.f, 2.f, 3.f})).scale, glm::vec3(1.f, 2.f, 3.f));
    // 0.2 / 0.5 is 0.4 radii, which would be less than variant 2; it is raised to 8, that is two
    // radii.
    EXPECT_EQ(FitShape(Mesh::Capsule(0.5f, 0.2f)).variant, 8);  // never shorter than two caps
    EXPECT_FLOAT_EQ(CapsuleHeightOf(FitShape(Mesh::Capsule(0.5f, 3.f)).variant), 6.f);
}

TEST(DrawList, DropsWhatTheCameraCannotSee) {
    // At depth 10 the view reaches about 10.3 units to either side: 10 * tan(30°) * 16 / 9.
    const glm::mat4 projection = glm::perspective(glm::radians(60.f), 16.f / 9.f, 0.3f, 100.f);
    const glm::mat4 view = glm::lookAt(glm::vec3(0.f), {0.f, 0.f, -1.f}, {0.f, 1.f, 0.f});
    DrawList list;
    // Has to be set before adding, because each call tests its instance at once and reports the
    // result.
    list.SetFrustum(Frustum(projection * view));
    const std::string plain;
    EXPECT_TRUE(list.Add(Mesh::Sphere(1.f), At({0, 0, -10}), Colors::kWhite, plain));
    // The camera looks down negative z, so this sphere is behind it.
    EXPECT_FALSE(list.Add(Mesh::Sphere(1.f), At({0, 0, 10}), Colors::kWhite, plain));
    // Even its near side, at depth 149, is past the far plane at 100.
    EXPECT_FALSE(list.Add(Mesh::Sphere(1.f), At({0, 0, -150}), Colors::kWhite, plain));
    // Its nearest edge is at x 39, far outside the 10.3 units seen at that depth.
    EXPECT_FALSE(list.Add(Mesh::Sphere(1.f), At({40, 0, -10}), Colors::kWhite, plain));
    // A large shape reaching into the view from beside it still counts.
    EXPECT_TRUE(list.Add(Mesh::Sphere(40.f), At({40, 0, -10}), Colors::kWhite, plain));
}

}  // namespace
}  // namespace hexisle
