// Joystick: pointer input turned into the stick's direction, with its dead zone, cut and snaps.
#include "worker/joystick.hpp"

#include <cmath>

#include "platform/camera/camera.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_screen_mapping.hpp"
#include "platform/ui/rect_transform.hpp"

namespace hexisle {

namespace {
// Turns pointer positions or fed directions into `input`, measured in ring radii. Both routes
// restrict the axes, apply the dead zone and the cut to length 1, then place the knob. Snapping
// happens only when Horizontal or Vertical is read, so `input` itself stays unsnapped. SetUp has
// to run first, as it finds the rectangle and canvas that the conversions use.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr float kShortestDirection = 0.00001f;
// Snapping sectors, in degrees from straight up.
constexpr float kHorizontalDeadSector = 22.5f;
constexpr float kVerticalDeadSectorFrom = 67.5f;
constexpr float kVerticalDeadSectorTo = 112.5f;

float Sign(float value) noexcept {
    return value > 0.f ? 1.f : -1.f;
}

float DegreesFromUp(glm::vec2 direction) {
    const float length = glm::length(direction);
    if (length < 1e-15f)
        return 0.f;
    // Rounding can push the quotient just past 1, where acos gives NaN. The result runs from 0 to
    // 180 and is the same for left and right.
    const float cosine = glm::clamp(direction.y / length, -1.f, 1.f);
    return glm::degrees(std::acos(cosine));
}
}  // namespace

float Joystick::Horizontal() const {
    return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x;
}

float Joystick::Vertical() const {
    return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y;
}

void Joystick::SetHandleRange(float range) noexcept {
    handleRange = std::abs(range);
}

void Joystick::SetDeadZone(float zone) noexcept {
    deadZone = std::abs(zone);
}

void Joystick::Start() {
    SetUp();
}

void Joystick::SetUp() {
    // Runs the designer's values through the setters, so -0.2 becomes 0.2.
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    // Stays empty if the own transform is no RectTransform; ScreenPointToAnchoredPosition then
    // answers (0, 0).
    baseRect = dynamic_cast<RectTransform*>(&transform());
    canvas = Canvas::Of(gameObject());
    if (!canvas)
        Log::Error(kNotInCanvas, this);
    if (RectTransform* ring = background.get())
        ring->SetPivot(kCentre);
    if (RectTransform* knob = handle.get()) {
        knob->SetAnchors(kCentre, kCentre);
        knob->SetPivot(kCentre);
        knob->SetAnchoredPosition(glm::vec2(0.f));
    }
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    const Canvas* area = canvas.get();
    // Refreshed on every drag and left empty unless the canvas draws through a camera.
    // ScreenPointToAnchoredPosition uses whatever the last drag stored here.
    cam = area && area->renderMode() == CanvasRenderMode::ScreenSpaceCamera ? area->worldCamera()
                                                                            : Ref<Camera>();
    const RectTransform* ring = background.get();
    const glm::vec2 radius = RingRadius();
    if (!ring || radius.x <= 0.f || radius.y <= 0.f) {
        // A ring of no size has no direction to give.
        input = glm::vec2(0.f);
        return;
    }
    const glm::vec2 centre = WorldToScreenPoint(cam.get(), ring->position());
    const float scale = area ? area->scaleFactor() : 1.f;
    // The scale brings the radius to screen pixels. With a radius of 100, a scale of 2 and the
    // pointer 100 pixels right of the centre, input.x is 100 / 200 = 0.5.
    input = (event.position - centre) / (radius * scale);
    FormatInput();
    const float magnitude = glm::length(input);
    const glm::vec2 normalised =
        magnitude < kShortestDirection ? glm::vec2(0.f) : input / magnitude;
    HandleInput(magnitude, normalised);
    PlaceHandle(radius);
}

void Joystick::OnPointerUp(const PointerEvent& /*event*/) {
    input = glm::vec2(0.f);
    if (RectTransform* knob = handle.get())
        knob->SetAnchoredPosition(glm::vec2(0.f));
}

void Joystick::Feed(glm::vec2 direction) {
    input = direction;
    FormatInput();
    const float magnitude = glm::length(input);
    const glm::vec2 normalised =
        magnitude < kShortestDirection ? glm::vec2(0.f) : input / magnitude;
    // With no ring the radius is zero and the knob has no offset, but the fed direction still
    // counts, unlike a drag.
    const glm::vec2 radius = RingRadius();
    HandleInput(magnitude, normalised);
    PlaceHandle(radius);
}

void Joystick::FormatInput() {
    if (axisOptions == AxisOptions::Horizontal)
        input.y = 0.f;
    else if (axisOptions == AxisOptions::Vertical)
        input.x = 0.f;
}

void Joystick::HandleInput(float magnitude, glm::vec2 normalised) {
    // With a dead zone of 0.2, a length of 0.2 reads as rest, 0.5 stays 0.5 and 1.8 becomes 1.
    // Lengths in between are not rescaled.
    if (magnitude > deadZone) {
        if (magnitude > 1.f)
            input = normalised;
    } else {
        input = glm::vec2(0.f);
    }
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0.f)
        return value;
    // With one axis in use there is no diagonal to sort out, so the sign alone decides.
    if (axisOptions != AxisOptions::Both)
        return Sign(value);
    const float angle = DegreesFromUp(input);
    // Input (0.3, 0.9) lies about 18 degrees from up, so Horizontal gives 0 and Vertical gives 1.
    // At 45 degrees both axes give their sign.
    if (snapAxis == AxisOptions::Horizontal)
        return angle < kHorizontalDeadSector || angle > 180.f - kHorizontalDeadSector ? 0.f
                                                                                      : Sign(value);
    if (snapAxis == AxisOptions::Vertical)
        return angle > kVerticalDeadSectorFrom && angle < kVerticalDeadSectorTo ? 0.f : Sign(value);
    return value;
}

void Joystick::PlaceHandle(glm::vec2 radius) {
    if (RectTransform* knob = handle.get())
        knob->SetAnchoredPosition(input * radius * handleRange);
}

glm::vec2 Joystick::RingRadius() const {
    const RectTransform* ring = background.get();
    return ring ? ring->rect().size * 0.5f : glm::vec2(0.f);
}

glm::vec2 Joystick::ScreenPointToAnchoredPosition(glm::vec2 screen) const {
    const RectTransform* base = baseRect.get();
    const RectTransform* ring = background.get();
    if (!base || !ring)
        return glm::vec2(0.f);
    const std::optional<glm::vec2> local =
        ScreenPointToLocalPointInRectangle(*base, screen, cam.get());
    if (!local)
        return glm::vec2(0.f);
    const glm::vec2 size = base->rect().size;
    // Adding pivot × size measures the point from the rectangle's lower left corner, and
    // subtracting anchorMax × size measures it from the ring's anchor. With width 400, pivot 0.5
    // and anchor 0, a local x of -50 becomes 150.
    return *local - ring->anchorMax() * size + base->pivot() * size;
}

}  // namespace hexisle
