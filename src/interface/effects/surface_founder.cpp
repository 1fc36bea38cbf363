// SurfaceFounder: the pinned position.
#include "interface/effects/surface_founder.hpp"

#include "platform/scene/game_object.hpp"

namespace hexisle {

// Rebuilds the world position axis by axis each frame, from the object's own position and the
// surface's.
void SurfaceFounder::Update() {
    const glm::vec3 own = transform().position();
    const GameObject* surface = surfaceObject.get();
    const glm::vec3 pinned = surface ? surface->transform().position() : own;
    // With only y set, own (1, 2, 3) and surface (7, 8, 9) give (1, 8, 3).
    coord_x = x ? pinned.x : own.x;
    coord_y = y ? pinned.y : own.y;
    coord_z = z ? pinned.z : own.z;
    transform().SetPosition({coord_x, coord_y, coord_z});
}

}  // namespace hexisle
