// Pointer events as receivers get them, and the small interfaces a receiver implements.
#pragma once

#include <glm/glm.hpp>

namespace hexisle {

class Camera;

// Positions are screen pixels, origin at the bottom left.
struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.f};
    glm::vec2 pressPosition{0.f};  // where this pointer went down
    glm::vec2 delta{0.f};          // movement since the pointer's previous event
    // The camera of the canvas the press landed on; none for an overlay canvas.
    const Camera* pressEventCamera = nullptr;
};

// A component implements any of these next to Component; the event system finds them on the
// receiving object. Handlers may change the scene freely: the event system holds only handles.
class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Moves of a pointer that went down on this receiver, wherever the pointer is now.
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

// The release of a pointer that went down on this receiver, wherever it is released.
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A press and release on the same receiver.
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

}  // namespace hexisle
