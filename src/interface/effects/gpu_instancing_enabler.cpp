// GpuInstancingEnabler: the empty block, at creation.
#include "interface/effects/gpu_instancing_enabler.hpp"

#include "platform/render/material_property_block.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/game_object.hpp"

namespace hexisle {

// Puts an empty property block on the object's mesh renderer once, at creation; an object without
// a mesh renderer is left as it is.
void GpuInstancingEnabler::Awake() {
    if (MeshRenderer* renderer = GetComponent<MeshRenderer>())
        renderer->SetPropertyBlock(MaterialPropertyBlock{});
}

}  // namespace hexisle
