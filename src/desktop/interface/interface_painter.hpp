// Draws the engine's interface objects with ImGui draw lists: canvases with their pictures and
// labels, world labels facing the camera, and sprites in the scene.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "desktop/input/screen_mapping.hpp"

struct ImDrawList;
struct ImFont;

namespace hexisle {

class Camera;
class CameraProjection;
class Canvas;
class GameObject;
class Image;
class Text;
class World;

// A world label `fontSize` points high stands this many world units tall at scale 1.
inline constexpr float kWorldUnitsPerLabelPoint = 0.02f;

// Order, back to front: scene sprites, world labels (far first), world-space canvases, then
// screen canvases by sorting order; inside a canvas, hierarchy order. Draws only; the pointer
// goes to the event system.
class InterfacePainter {
  public:
    // `font` stays owned by the ImGui atlas; none uses ImGui's own font.
    explicit InterfacePainter(ImFont* font) : font_(font) {}

    void Paint(World& world, const ScreenMapping& mapping, ImDrawList& list);

  private:
    struct Placed {
        glm::vec2 corners[4];  // window points: lower left, upper left, upper right, lower right
        float pointsPerUnit;   // window points per local unit, vertically
    };

    // A null projection stands for an overlay canvas, whose world units are screen pixels.
    void PaintSprites(World& world, const CameraProjection& camera, ImDrawList& list) const;
    void PaintWorldLabels(World& world, const CameraProjection& camera, ImDrawList& list) const;
    void PaintCanvas(const Canvas& canvas, const Camera* mainCamera,
                     const CameraProjection* mainProjection, ImDrawList& list) const;
    void PaintTree(const GameObject& object, const CameraProjection* camera,
                   ImDrawList& list) const;
    void PaintImage(const Image& image, const Placed& placed, ImDrawList& list) const;
    void PaintText(const Text& text, const Placed& placed, ImDrawList& list) const;
    [[nodiscard]] bool Place(const GameObject& object, const CameraProjection* camera,
                             Placed& out) const;
    [[nodiscard]] glm::vec2 ToWindow(const CameraProjection* camera, glm::vec3 world,
                                     bool& inFront) const;

    ImFont* font_;
    ScreenMapping mapping_;
};

}  // namespace hexisle
