// Canvas: the root of an interface tree, on the screen (over everything or before a camera) or in
// the world.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Camera;
class RectTransform;

enum class CanvasRenderMode {
    ScreenSpaceOverlay,  // drawn over the 3D view; world units of its tree are screen pixels
    ScreenSpaceCamera,   // a plane `planeDistance` before its camera, filling the view
    WorldSpace,          // a rectangle in the scene, placed by its designer
};

// Needs an object made with a RectTransform. A root canvas in a screen mode is sized and placed
// to the screen (its rectangle is the screen over `scaleFactor`, so one canvas unit is
// `scaleFactor` pixels) when it is enabled and before each frame's pointer events; call
// SyncToScreen after changing the screen or the camera mid-frame. Canvases nested in another
// canvas are part of that canvas and are never placed.
class Canvas : public Behaviour {
  public:
    static constexpr float kDefaultPlaneDistance = 100.f;

    [[nodiscard]] CanvasRenderMode renderMode() const noexcept { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode);
    // The camera of a ScreenSpaceCamera canvas (without one it behaves as an overlay) or the
    // camera that a WorldSpace canvas is seen through (the main camera when none is set).
    [[nodiscard]] Ref<Camera> worldCamera() const noexcept { return worldCamera_; }
    void SetWorldCamera(Ref<Camera> camera);
    [[nodiscard]] float planeDistance() const noexcept { return planeDistance_; }
    void SetPlaneDistance(float distance);
    [[nodiscard]] float scaleFactor() const noexcept { return scaleFactor_; }
    // Positive; pixels per canvas unit.
    void SetScaleFactor(float factor);
    // A screen canvas laid out for a screen whose shorter side is `side` pixels at 96 DPI: its
    // scale factor follows the display's density, and shrinks on a smaller screen so that the
    // layout still fits. 0 (the default) keeps the scale factor set.
    [[nodiscard]] float referenceShortSide() const noexcept { return referenceShortSide_; }
    void ScaleWithScreen(float side);
    // Higher draws and receives the pointer over lower.
    [[nodiscard]] int sortingOrder() const noexcept { return sortingOrder_; }
    void SetSortingOrder(int order) noexcept { sortingOrder_ = order; }

    [[nodiscard]] bool isRootCanvas() const;
    [[nodiscard]] RectTransform& rectTransform() const;
    // The camera through which screen points map onto this canvas: none for an overlay.
    [[nodiscard]] Camera* eventCamera() const;

    void SyncToScreen();

    // The nearest canvas at or above a scene object.
    [[nodiscard]] static Canvas* Of(const GameObject& object);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = kDefaultPlaneDistance;
    float scaleFactor_ = 1.f;
    float referenceShortSide_ = 0.f;
    int sortingOrder_ = 0;
};

}  // namespace hexisle
