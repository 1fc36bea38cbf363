// Joystick: the on-screen stick that turns a pointer dragged over its ring into a direction of
// length up to 1; the desktop keys and headless bots feed it the same way.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "frame/singleton.hpp"
#include "platform/scene/ref.hpp"
#include "platform/ui/pointer_event.hpp"

namespace hexisle {

class Camera;
class Canvas;
class RectTransform;

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

// Sits on the rectangle of its touch area (`baseRect`), with the ring (`background`) and the
// knob (`handle`) below it. `input` is in ring radii: the knob sits at input × radius ×
// handleRange. Input within deadZone reads as rest; input beyond the ring is cut to length 1.
class Joystick : public Singleton<Joystick>,
                 public PointerDownHandler,
                 public DragHandler,
                 public PointerUpHandler {
  public:
    static constexpr std::string_view kClassName = "Joystick";
    static constexpr std::string_view kNotInCanvas = "The Joystick is not placed inside a canvas";

    // Designer-set.
    float handleRange = 1.f;
    float deadZone = 0.f;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    [[nodiscard]] float Horizontal() const;
    [[nodiscard]] float Vertical() const;
    [[nodiscard]] glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }
    [[nodiscard]] glm::vec2 Input() const noexcept { return input; }

    [[nodiscard]] float HandleRange() const noexcept { return handleRange; }
    void SetHandleRange(float range) noexcept;
    [[nodiscard]] float DeadZone() const noexcept { return deadZone; }
    void SetDeadZone(float zone) noexcept;
    [[nodiscard]] bool SnapX() const noexcept { return snapX; }
    void SetSnapX(bool snap) noexcept { snapX = snap; }
    [[nodiscard]] bool SnapY() const noexcept { return snapY; }
    void SetSnapY(bool snap) noexcept { snapY = snap; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // A direction from outside the pointer (keys, a bot), in ring radii, shaped by the same
    // axis options, dead zone and cut as a drag; zero releases the stick.
    void Feed(glm::vec2 direction);

    // `screen` as an anchored position of the ring inside baseRect; (0, 0) when the point does
    // not map onto it.
    [[nodiscard]] glm::vec2 ScreenPointToAnchoredPosition(glm::vec2 screen) const;

    void Start() override;

  protected:
    // The start step: absolute ranges, the own rectangle and canvas, ring and knob centred.
    void SetUp();
    [[nodiscard]] RectTransform* Base() const noexcept { return baseRect.get(); }

  private:
    void FormatInput();
    void HandleInput(float magnitude, glm::vec2 normalised);
    [[nodiscard]] float SnapFloat(float value, AxisOptions snapAxis) const;
    void PlaceHandle(glm::vec2 radius);
    [[nodiscard]] glm::vec2 RingRadius() const;

    Ref<RectTransform> baseRect;
    Ref<Canvas> canvas;
    Ref<Camera> cam;
    glm::vec2 input{0.f};
};

}  // namespace hexisle
