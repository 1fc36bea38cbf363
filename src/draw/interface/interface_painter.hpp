// Draws the engine's interface objects with ImGui draw lists: canvases with their pictures and
// labels, world labels facing the camera, and sprites in the scene.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "draw/interface/label_declutter.hpp"
#include "draw/interface/screen_mapping.hpp"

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

// A world label keeps one size on screen: this many pixels per point of its font size at
// 96 DPI, scaled as the screen canvases are, and never less than the smallest size, which
// grows with the display's density.
inline constexpr float kWorldLabelPixelsPerPoint = 0.7f;
inline constexpr float kSmallestWorldLabelPixels = 15.f;

// A label drawn in the world this frame, where it went after decluttering: the world labels
// and the texts on world canvases, in window points.
struct DrawnLabel {
    std::string text;
    LabelBox box;        // the whole label, badge and icon included
    float textHeight;    // the font's height
    bool onWorldCanvas;  // a button's caption, which the labels give way to
};

// A line of a screen canvas's text, where it was drawn and the rectangle it was laid out in,
// in window points: a line outside the window or past its rectangle is cut off on screen.
struct DrawnText {
    std::string text;
    LabelBox box;
    LabelBox frame;
};

// Order, back to front: scene sprites, world labels (far first), world-space canvases, then
// screen canvases by sorting order; inside a canvas, hierarchy order. Draws only; the pointer
// goes to the event system.
class InterfacePainter {
  public:
    // `font` stays owned by the ImGui atlas; none uses ImGui's own font.
    explicit InterfacePainter(ImFont* font) : font_(font) {}

    void Paint(World& world, const ScreenMapping& mapping, ImDrawList& list);

    [[nodiscard]] const std::vector<DrawnLabel>& drawnLabels() const noexcept { return drawn_; }
    [[nodiscard]] const std::vector<DrawnText>& drawnTexts() const noexcept { return texts_; }

  private:
    struct Placed {
        glm::vec2 corners[4];  // window points: lower left, upper left, upper right, lower right
        float pointsPerUnit;   // window points per local unit, vertically
    };

    // A null projection stands for an overlay canvas, whose world units are screen pixels.
    void PaintSprites(World& world, const CameraProjection& camera, ImDrawList& list) const;
    // The rectangles of the world canvases on screen, which world labels keep clear of.
    [[nodiscard]] std::vector<LabelBox> WorldCanvasBoxes(const std::vector<Canvas*>& roots,
                                                         const CameraProjection& camera) const;
    // The rectangles of an overlay canvas's panels, which world labels keep clear of too.
    void AddPanelBoxes(const GameObject& object, std::vector<LabelBox>& out) const;
    void PaintWorldLabels(World& world, const CameraProjection& camera,
                          const std::vector<LabelBox>& obstacles, ImDrawList& list);
    void PaintCanvas(const Canvas& canvas, const Camera* mainCamera,
                     const CameraProjection* mainProjection, ImDrawList& list);
    void PaintTree(const GameObject& object, const CameraProjection* camera, ImDrawList& list);
    void PaintImage(const Image& image, const Placed& placed, ImDrawList& list) const;
    void PaintText(const Text& text, const Placed& placed, ImDrawList& list);
    [[nodiscard]] bool Place(const GameObject& object, const CameraProjection* camera,
                             Placed& out) const;
    [[nodiscard]] glm::vec2 ToWindow(const CameraProjection* camera, glm::vec3 world,
                                     bool& inFront) const;

    // A held button draws itself and what it holds a little smaller, about its middle.
    struct Press {
        glm::vec2 centre{0.f};
        float scale = 1.f;
    };

    ImFont* font_;
    ScreenMapping mapping_;
    float density_ = 1.f;
    float interfaceScale_ = 1.f;
    bool onWorldCanvas_ = false;
    Press press_;
    std::vector<DrawnLabel> drawn_;
    std::vector<DrawnText> texts_;
};

}  // namespace hexisle
