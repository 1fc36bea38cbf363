// Screen-point mapping onto rectangle planes, worked out in the rectangle's own space.
#include "platform/ui/rect_screen_mapping.hpp"

#include <cmath>

#include "platform/camera/camera.hpp"
#include "platform/ui/rect_transform.hpp"

namespace hexisle {

// Turns a screen point into a line in the world and finds where that line crosses a rectangle's
// plane, working in the rectangle's local space. The local-point function builds the line and
// meets the plane; the world-point function and the containment test both build on its result, so
// a miss there becomes an empty result or false.
ScreenLine::ScreenLine(glm::vec2 screenPoint, const Camera* camera)
    : origin_(screenPoint, 0.f), direction_(0.f, 0.f, 1.f), bothWays_(camera == nullptr) {
    if (camera) {
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        origin_ = ray.origin;
        direction_ = ray.direction;
    }
}

std::optional<glm::vec2> ScreenLine::MeetLocalPlane(const glm::mat4& worldToLocal) const {
    // Affine maps keep the line's parameter, so "behind the camera" reads the same locally.
    const glm::vec3 origin(worldToLocal * glm::vec4(origin_, 1.f));
    // The w of 0 keeps the matrix's translation out of the direction; the origin above takes 1
    // because it is a point.
    const glm::vec3 direction(worldToLocal * glm::vec4(direction_, 0.f));
    // Written as a negation so that a NaN direction is refused along with a line parallel to the
    // plane.
    if (!(std::abs(direction.z) > 1e-9f))
        return std::nullopt;
    // Solves origin.z + along * direction.z = 0: a local origin at z 10 with direction z -2 meets
    // the plane at 5.
    const float along = -origin.z / direction.z;
    if (!bothWays_ && along < 0.f)
        return std::nullopt;
    const glm::vec2 local = glm::vec2(origin) + glm::vec2(direction) * along;
    // A rectangle scaled to nothing on an axis maps nothing sensibly.
    if (!std::isfinite(local.x) || !std::isfinite(local.y))
        return std::nullopt;
    return local;
}

std::optional<glm::vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                            glm::vec2 screenPoint,
                                                            const Camera* camera) {
    return ScreenLine(screenPoint, camera).MeetLocalPlane(rect.worldToLocalMatrix());
}

std::optional<glm::vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                            glm::vec2 screenPoint,
                                                            const Camera* camera) {
    const std::optional<glm::vec2> local =
        ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    if (!local)
        return std::nullopt;
    return rect.TransformPoint({*local, 0.f});
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                  const Camera* camera) {
    const std::optional<glm::vec2> local =
        ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    // Both sides are in local space, so the plain axis-aligned test also holds for a rotated or
    // scaled rectangle.
    return local && rect.rect().Contains(*local);
}

glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world) {
    if (!camera)
        return glm::vec2(world);
    return glm::vec2(camera->WorldToScreenPoint(world));
}

}  // namespace hexisle
