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
    // Measured through the camera's own projection, whatever its aspect and field of view, and
    // along the object's own up: a canvas standing upright under a camera that looks down is
    // foreshortened, and its text is as tall as that edge is drawn.
    // A short step, as a canvas is small beside its distance and the slant makes the projection
    // bend over a long one.
    const float step = 1e-3f * depth;
    const glm::vec3 at = camera->WorldToScreenPoint(own.position());
    const auto pixelsAlong = [&](glm::vec3 direction) {
        return glm::length(
                   glm::vec2(camera->WorldToScreenPoint(own.position() + step * direction) - at)) /
               step;
    };
    const float facing = pixelsAlong(own.up());
    const float square = pixelsAlong(eye.up());
    const Screen* screen = world().FindSystem<Screen>();
    // The game may render at a resolution of its own; the size is kept on the surface.
    const float surfacePerPixel = screen ? 1.f / screen->resolutionScale().y : 1.f;
    // Seen nearly edge-on the canvas would grow without bound: it stops at kMostGrowth.
    const float pixelsPerWorldUnit = std::max(facing, square / kMostGrowth) * surfacePerPixel;
    if (!(pixelsPerWorldUnit > 0.f))
        return;
    const float interfaceScale = screen ? screen->interfaceScale() : 1.f;
    const Transform* parent = own.parent();
    const float parentScale = parent ? std::max(parent->lossyScale().y, 1e-6f) : 1.f;
    own.SetLocalScale(glm::vec3(pixelsPerUnit * interfaceScale / pixelsPerWorldUnit / parentScale));
}

}  // namespace hexisle
