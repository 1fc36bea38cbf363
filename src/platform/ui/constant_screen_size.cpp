// ConstantScreenSize: the scale from the main camera's depth to the object.
#include "platform/ui/constant_screen_size.hpp"

#include <algorithm>

#include "platform/camera/camera.hpp"
#include "platform/display/enabled_set.hpp"
#include "platform/display/screen.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

void ConstantScreenSize::OnEnable() {
    world().System<ScreenSizeFitter>();
    world().System<EnabledSet<ConstantScreenSize>>().Add(*this);
    Fit();
}

void ConstantScreenSize::OnDisable() {
    if (auto* members = world().FindSystem<EnabledSet<ConstantScreenSize>>())
        members->Remove(*this);
}

void ScreenSizeFitter::EndOfFrame() {
    if (auto* members = world().FindSystem<EnabledSet<ConstantScreenSize>>())
        for (ConstantScreenSize* member : members->Members())
            member->Fit();
}

void ConstantScreenSize::Fit() {
    const Camera* camera = Camera::Main(world());
    if (!camera)
        return;
    Transform& own = transform();
    const Transform& eye = camera->transform();
    const float depth = glm::dot(own.position() - eye.position(), eye.forward());
    if (depth <= camera->nearClipPlane())
        return;
    // Measured through the camera's own projection, whatever its aspect and field of view.
    const glm::vec3 at = camera->WorldToScreenPoint(own.position());
    const glm::vec3 above = camera->WorldToScreenPoint(own.position() + eye.up());
    const Screen* screen = world().FindSystem<Screen>();
    // The game may render at a resolution of its own; the size is kept on the surface.
    const float surfacePerPixel = screen ? 1.f / screen->resolutionScale().y : 1.f;
    const float pixelsPerWorldUnit = glm::length(glm::vec2(above - at)) * surfacePerPixel;
    if (!(pixelsPerWorldUnit > 0.f))
        return;
    const float interfaceScale = screen ? screen->interfaceScale() : 1.f;
    const Transform* parent = own.parent();
    const float parentScale = parent ? std::max(parent->lossyScale().y, 1e-6f) : 1.f;
    own.SetLocalScale(glm::vec3(pixelsPerUnit * interfaceScale / pixelsPerWorldUnit / parentScale));
}

}  // namespace hexisle
