// Helpers over transforms.
#include "frame/transform_extensions.hpp"

#include <limits>

#include "platform/scene/game_object.hpp"

namespace hexisle::TransformExtensions {
namespace {
// Walks transform trees, parent before children, to zero local positions or gather world-space
// extents. Both extent functions start from an inverted box and let Grow widen it in place, so
// several trees merge into one result.
Extents Empty() {
    constexpr float kLargest = std::numeric_limits<float>::max();
    return {glm::vec3(kLargest), glm::vec3(-kLargest)};
}

void Grow(const Transform& t, Extents& extents) {
    const glm::vec3 position = t.position();
    // The first position replaces both inverted corners; (1, 5, 0) and then (3, 2, 0) give min (1,
    // 2, 0) and max (3, 5, 0).
    extents.min = glm::min(extents.min, position);
    extents.max = glm::max(extents.max, position);
    for (const Transform* child : t.children())
        Grow(*child, extents);
}
}  // namespace

std::string GetPath(const Transform& t) {
    return t.gameObject().ScenePath();
}

void CentralizeRecursively(Transform& t) {
    t.SetLocalPosition(glm::vec3(0.f));
    for (Transform* child : t.children())
        CentralizeRecursively(*child);
}

Extents GetExtentsRecursively(const Transform& t) {
    Extents extents = Empty();
    Grow(t, extents);
    return extents;
}

Extents GetExtentsRecursively(const std::vector<const Transform*>& list) {
    Extents extents = Empty();
    // Null entries are skipped; a list holding nothing else leaves the box inverted.
    for (const Transform* t : list)
        if (t)
            Grow(*t, extents);
    return extents;
}

float DistanceTo(const Transform& t, const Transform& other) {
    return glm::distance(t.position(), other.position());
}

}  // namespace hexisle::TransformExtensions
