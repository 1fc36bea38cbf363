// Screen-point mapping onto rectangle planes.
#include "platform/ui/rect_screen_mapping.hpp"

#include <cmath>

#include "platform/camera/camera.hpp"
#include "platform/ui/rect_transform.hpp"

namespace hexisle {

std::optional<glm::vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                            glm::vec2 screenPoint,
                                                            const Camera* camera) {
    const glm::vec3 planePoint = rect.position();
    const glm::vec3 normal = rect.forward();
    if (!camera) {
        // An overlay is seen straight on from either side: the line may meet it at any z.
        if (std::abs(normal.z) < 1e-6f)
            return std::nullopt;
        const glm::vec3 origin{screenPoint, 0.f};
        const float along = glm::dot(planePoint - origin, normal) / normal.z;
        return origin + glm::vec3(0.f, 0.f, along);
    }
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const std::optional<float> distance = ray.IntersectPlane(planePoint, normal);
    if (!distance)
        return std::nullopt;
    return ray.GetPoint(*distance);
}

std::optional<glm::vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                            glm::vec2 screenPoint,
                                                            const Camera* camera) {
    const std::optional<glm::vec3> world =
        ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world)
        return std::nullopt;
    const glm::vec2 local(rect.InverseTransformPoint(*world));
    // A rectangle scaled to nothing on an axis maps nothing sensibly.
    if (!std::isfinite(local.x) || !std::isfinite(local.y))
        return std::nullopt;
    return local;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                  const Camera* camera) {
    const std::optional<glm::vec2> local =
        ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    return local && rect.rect().Contains(*local);
}

glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world) {
    if (!camera)
        return glm::vec2(world);
    return glm::vec2(camera->WorldToScreenPoint(world));
}

}  // namespace hexisle
