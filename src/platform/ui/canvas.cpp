// Placing root canvases over the screen or before their camera, and their sign-up for events.
#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/camera/camera.hpp"
#include "platform/display/enabled_set.hpp"
#include "platform/display/screen.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"

namespace hexisle {

// Each setter stores one layout input and, on an enabled canvas, re-places it at once through
// SyncToScreen; a disabled canvas waits for OnEnable. SyncToScreen turns screen size, scale factor
// and pivot into the RectTransform's size, position, rotation and local scale, in screen pixels or
// before the camera that eventCamera picks. OnEnable enters the canvas in the world's EnabledSet,
// from which the event system takes the roots it syncs and routes through, and OnDisable takes it
// out.
void Canvas::SetRenderMode(CanvasRenderMode mode) {
    renderMode_ = mode;
    if (isActiveAndEnabled())
        SyncToScreen();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    worldCamera_ = camera;
    if (isActiveAndEnabled())
        SyncToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    // NaN fails the comparison and infinity fails isfinite, so both throw before the stored
    // distance changes.
    if (!(distance > 0.f && std::isfinite(distance)))
        throw std::invalid_argument("Canvas plane distance must be positive: " +
                                    std::to_string(distance) + " on " + gameObject().ScenePath());
    planeDistance_ = distance;
    if (isActiveAndEnabled())
        SyncToScreen();
}

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0.f && std::isfinite(factor)))
        throw std::invalid_argument("Canvas scale factor must be positive: " +
                                    std::to_string(factor) + " on " + gameObject().ScenePath());
    // Lasts only while referenceShortSide_ is 0; otherwise the next sync derives the factor from
    // the display again.
    scaleFactor_ = factor;
    if (isActiveAndEnabled())
        SyncToScreen();
}

void Canvas::ScaleWithScreen(float side) {
    // Zero passes: SyncToScreen then stops deriving the scale factor, which keeps its last value,
    // even one taken from the display.
    if (!(side >= 0.f && std::isfinite(side)))
        throw std::invalid_argument("Canvas reference side must not be negative: " +
                                    std::to_string(side) + " on " + gameObject().ScenePath());
    referenceShortSide_ = side;
    if (isActiveAndEnabled())
        SyncToScreen();
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, as this object's own canvas would otherwise count as one above.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>())
            return false;
    return true;
}

RectTransform& Canvas::rectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect)
        throw std::logic_error("A Canvas needs an object made with a RectTransform: " +
                               gameObject().ScenePath());
    return *rect;
}

Camera* Canvas::eventCamera() const {
    switch (renderMode_) {
        case CanvasRenderMode::ScreenSpaceOverlay:
            return nullptr;
        case CanvasRenderMode::ScreenSpaceCamera:
            return worldCamera_.get();
        case CanvasRenderMode::WorldSpace:
            if (Camera* camera = worldCamera_.get())
                return camera;
            return Camera::Main(world());
    }
    return nullptr;
}

void Canvas::SyncToScreen() {
    if (renderMode_ == CanvasRenderMode::WorldSpace || !isRootCanvas())
        return;
    RectTransform& rect = rectTransform();
    const Screen& display = world().System<Screen>();
    const glm::vec2 screen = display.size();
    if (referenceShortSide_ > 0.f)
        scaleFactor_ = display.interfaceScale(referenceShortSide_);
    // A 1920 x 1080 screen at scale factor 2 gives 960 x 540 units; the overlay's local scale of 2
    // brings them back to pixels.
    rect.SetSizeDelta(screen / scaleFactor_);
    // The position set below is that of the pivot, so a pivot of (0.5, 0.5) on that screen goes to
    // (960, 540).
    const glm::vec2 pivotOnScreen = rect.pivot() * screen;

    const Camera* camera = eventCamera();
    if (!camera) {
        rect.SetPosition({pivotOnScreen, 0.f});
        rect.SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        rect.SetLocalScale({scaleFactor_, scaleFactor_, 1.f});
        return;
    }
    // Height of the camera's view at the plane: distance 100 and a 60 degree field of view give
    // about 115.5 world units, so on 1080 pixels at scale factor 1 a canvas unit is about 0.107.
    const float viewHeight =
        2.f * planeDistance_ * std::tan(glm::radians(camera->fieldOfView()) * 0.5f);
    const float worldPerCanvasUnit = scaleFactor_ * viewHeight / screen.y;
    rect.SetPosition(camera->ScreenToWorldPoint({pivotOnScreen, planeDistance_}));
    // Taking the camera's rotation keeps the plane square to the view, which the single height
    // above relies on.
    rect.SetRotation(camera->transform().rotation());
    rect.SetLocalScale(glm::vec3(worldPerCanvasUnit));
}

Canvas* Canvas::Of(const GameObject& object) {
    return object.GetComponentInParent<Canvas>();
}

void Canvas::Awake() {
    (void)rectTransform();
}

void Canvas::OnEnable() {
    // Canvases are fed pointer events and placed to the screen by the event system.
    world().System<EventSystem>();
    world().System<EnabledSet<Canvas>>().Add(*this);
    // Without a RectTransform, Awake has already said so.
    if (dynamic_cast<RectTransform*>(&transform()))
        SyncToScreen();
}

void Canvas::OnDisable() {
    if (auto* canvases = world().FindSystem<EnabledSet<Canvas>>())
        canvases->Remove(*this);
}

}  // namespace hexisle
