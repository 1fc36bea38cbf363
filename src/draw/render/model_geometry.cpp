// Bakes models from the unit shapes, the way the draw list would fit each part alone.
#include "draw/render/model_geometry.hpp"

#include "draw/render/draw_list.hpp"
#include "platform/render/model.hpp"

namespace hexisle {

ShapeGeometry MakeUnitGeometry(MeshShape shape, int variant) {
    switch (shape) {
        case MeshShape::HexPrism:
            return MakeHexPrismGeometry();
        case MeshShape::Sphere:
            return MakeSphereGeometry();
        case MeshShape::Cylinder:
            return MakeCylinderGeometry();
        case MeshShape::Capsule:
            return MakeCapsuleGeometry(CapsuleHeightOf(variant));
        case MeshShape::Quad:
            return MakeQuadGeometry();
        case MeshShape::Box:
        case MeshShape::Asset:
        case MeshShape::Model:
        case MeshShape::None:
            break;
    }
    return MakeBoxGeometry();
}

namespace {

// A model's parts are small on screen: fewer facets than the scene's own shapes keep it
// low-poly and cheap to transform, which happens twice a frame with the shadow pass
// (BM_RenderFinishedShippedIsland: 254k -> 126k triangles, 50 -> 35 ms median).
constexpr int kPartSlices = 8;  // a multiple of four keeps the extremes on the bounds
constexpr int kPartStacks = 4;
constexpr int kPartCapStacks = 2;

ShapeGeometry MakePartGeometry(MeshShape shape, int variant) {
    switch (shape) {
        case MeshShape::Sphere:
            return MakeSphereGeometry(kPartSlices, kPartStacks);
        case MeshShape::Cylinder:
            return MakeCylinderGeometry(kPartSlices);
        case MeshShape::Capsule:
            return MakeCapsuleGeometry(CapsuleHeightOf(variant), kPartSlices, kPartCapStacks);
        default:
            return MakeUnitGeometry(shape, variant);
    }
}

}  // namespace

ShapeGeometry MakeModelGeometry(const Model& model) {
    ShapeGeometry baked;
    for (const ModelPart& part : model.parts) {
        if (part.mesh.shape == MeshShape::None || part.mesh.shape == MeshShape::Model)
            continue;
        const ShapeFit fit = FitShape(part.mesh);
        const ShapeGeometry unit = MakePartGeometry(part.mesh.shape, fit.variant);
        const glm::mat3 turn = glm::mat3_cast(part.rotation);
        // Normals go through the inverse transpose of the scale, which is its reciprocal.
        const glm::vec3 scale = fit.scale * part.scale;
        const glm::vec3 safe = glm::max(scale, glm::vec3(1e-6f));
        const auto first = static_cast<std::uint32_t>(baked.vertices.size());
        for (const ShapeVertex& v : unit.vertices)
            baked.vertices.push_back({part.position + turn * (v.position * scale),
                                      glm::normalize(turn * (v.normal / safe)),
                                      v.color * part.color});
        for (const std::uint32_t index : unit.indices)
            baked.indices.push_back(first + index);
    }
    return baked;
}

}  // namespace hexisle
