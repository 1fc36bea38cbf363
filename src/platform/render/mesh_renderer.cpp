// Mesh renderers: their mesh source and their sign-up with the world's draw list.
#include "platform/render/mesh_renderer.hpp"

#include "platform/display/enabled_set.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

const Mesh& MeshRenderer::mesh() const {
    if (const auto* filter = GetComponent<MeshFilter>())
        return filter->mesh();
    return mesh_;
}

void MeshRenderer::OnEnable() {
    world().System<EnabledSet<MeshRenderer>>().Add(*this);
}

void MeshRenderer::OnDisable() {
    if (auto* renderers = world().FindSystem<EnabledSet<MeshRenderer>>())
        renderers->Remove(*this);
}

}  // namespace hexisle
