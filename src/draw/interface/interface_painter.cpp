// Interface drawing: projection of rectangles and labels, and their ImGui shapes.
#include "draw/interface/interface_painter.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include <imgui.h>

#include "draw/interface/camera_projection.hpp"
#include "draw/interface/im_color.hpp"
#include "draw/interface/label_wrap.hpp"
#include "draw/interface/sprite_look.hpp"
#include "draw/interface/vector_icons.hpp"
#include "platform/camera/camera.hpp"
#include "platform/display/enabled_set.hpp"
#include "platform/display/screen.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/icon_sprite.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {
namespace {

// Turns a world's interface objects into ImGui shapes in one draw list. Paint first resets the
// frame's shared state (mapping, scales, press, records), which the other methods read, so none of
// them gives a right result before it. Place and ToWindow bring world corners to window points,
// and the free helpers here work on those four corners alone, ordered lower left, upper left,
// upper right, lower right. World labels are measured, decluttered and then drawn, while canvases
// are walked as trees. Both paths record the text they drew, and the records last until the next
// Paint.
constexpr float kPanelRounding = 0.18f;  // of the smaller side
constexpr float kRingThickness = 0.12f;  // of the radius
constexpr float kShadowOffset = 0.06f;   // of the font size
constexpr float kShadowAlpha = 0.45f;
constexpr int kRadialSegments = 48;
// Its alpha of 0.5 multiplies in too, so a disabled button is half as opaque as well as greyer.
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
// World labels: a plate behind short labels, an outline around the others; fractions of the
// font size.
constexpr float kBadgePadding = 0.22f;
constexpr float kOutlineWidth = 0.07f;
constexpr float kIconGap = 0.15f;
constexpr Color kLightBadge{0.99f, 0.96f, 0.86f, 0.94f};
constexpr Color kDarkBadge{0.08f, 0.10f, 0.14f, 0.72f};
constexpr Color kOutlineInk{0.05f, 0.06f, 0.10f, 1.f};
// Panels: corners at most this many canvas units round, and a shadow below them that fades
// out over a few layers.
constexpr float kLargestCornerUnits = 14.f;
constexpr float kPanelShadowDrop = 0.05f;    // of the smaller side, down
constexpr float kPanelShadowSpread = 0.04f;  // of the smaller side, each layer
constexpr float kPanelShadowAlpha = 0.22f;
// The shadow's alpha is divided by this count, so more layers make a smoother fade and hardly a
// darker shadow.
constexpr int kPanelShadowLayers = 4;
// A held button: darker and a little smaller.
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.f};
constexpr float kPressedScale = 0.94f;
// World labels keep clear of the screen's panels at least this opaque and smaller than this
// share of the window.
constexpr float kObstacleAlpha = 0.3f;
constexpr float kBackdropShare = 0.5f;
// An icon shown as not available now.
constexpr float kOffIconAlpha = 0.4f;

ImVec2 Im(glm::vec2 p) {
    return {p.x, p.y};
}

// Checks the left edge and the bottom edge alone, which is enough for a rectangle, and allows half
// a point of drift from the projection.
bool IsUpright(const glm::vec2 (&c)[4]) {
    return std::abs(c[0].x - c[1].x) < 0.5f && std::abs(c[0].y - c[3].y) < 0.5f;
}

// Circles and rings take the smaller half side of the corners' bounds, so they stay round and
// centred in an oblong rectangle.
void DrawShape(ImDrawList& list, SpriteLook look, const glm::vec2 (&c)[4], ImU32 color) {
    const glm::vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    const glm::vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    const glm::vec2 center = (lo + hi) * 0.5f;
    const float radius = std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f;
    switch (look) {
        case SpriteLook::Circle:
            list.AddCircleFilled(Im(center), radius, color);
            return;
        case SpriteLook::Ring:
            // The stroke straddles the radius it is given, so the radius is cut by half the
            // thickness: for 50, a stroke of 6 around 47 ends at 50. Zero segments lets ImGui
            // choose the count.
            list.AddCircle(Im(center), radius * (1.f - kRingThickness * 0.5f), color, 0,
                           radius * kRingThickness);
            return;
        case SpriteLook::Panel:
            // Rounding needs an upright rectangle; turned panels stay sharp.
            if (IsUpright(c)) {
                // Twice the radius is the smaller side: a panel of 100 by 40 has radius 20 and
                // corners of 40 * 0.18 = 7.2.
                list.AddRectFilled(Im(lo), Im(hi), color, radius * 2.f * kPanelRounding);
                return;
            }
            break;
        case SpriteLook::Plain:
            break;
    }
    list.AddQuadFilled(Im(c[0]), Im(c[1]), Im(c[2]), Im(c[3]), color);
}

// The part of the rectangle a filled image shows.
void DrawFilled(ImDrawList& list, const Image& image, const glm::vec2 (&c)[4], ImU32 color) {
    // An empty fill draws nothing, which also keeps a slice without area out of the radial case.
    const float amount = image.fillAmount();
    if (amount <= 0.f)
        return;
    switch (image.fillMethod()) {
        case ImageFillMethod::Horizontal: {
            // The left edge stays and the right one slides along the top and bottom edges: 0.25 of
            // a 200 point bar shows its left 50 points, also when the bar is turned.
            const glm::vec2 ur = glm::mix(c[1], c[2], amount);
            const glm::vec2 lr = glm::mix(c[0], c[3], amount);
            list.AddQuadFilled(Im(c[0]), Im(c[1]), Im(ur), Im(lr), color);
            return;
        }
        case ImageFillMethod::Vertical: {
            // Grows from the bottom edge upwards, in the same way.
            const glm::vec2 ul = glm::mix(c[0], c[1], amount);
            const glm::vec2 ur = glm::mix(c[3], c[2], amount);
            list.AddQuadFilled(Im(c[0]), Im(ul), Im(ur), Im(c[3]), color);
            return;
        }
        case ImageFillMethod::Radial360: {
            // Clockwise from the top, as timers run.
            const glm::vec2 center = (c[0] + c[2]) * 0.5f;
            // Half sizes per axis, so an oblong rectangle gets an elliptical slice.
            const glm::vec2 half = glm::abs(c[2] - c[0]) * 0.5f;
            // A sliver still needs an arc: at 0.01 the product 0.48 truncates to 0, and the floor
            // of 2 keeps a shape to fill.
            const int segments = std::max(2, static_cast<int>(kRadialSegments * amount));
            list.PathLineTo(Im(center));
            for (int i = 0; i <= segments; ++i) {
                // Window y grows downwards, so minus cosine starts at the top and plus sine turns
                // right: at a fill of 0.25 the last point has angle pi/2 and lies at the right.
                const float angle = 6.2831853f * amount * static_cast<float>(i) / segments;
                list.PathLineTo(
                    Im(center + glm::vec2(std::sin(angle) * half.x, -std::cos(angle) * half.y)));
            }
            list.PathFillConvex(color);
            return;
        }
    }
}

// A rounded panel lifted off what lies below by a soft shadow, fainter with the panel.
void DrawPanel(ImDrawList& list, glm::vec2 lo, glm::vec2 hi, float rounding, Color color,
               float alpha) {
    const float side = std::min(hi.x - lo.x, hi.y - lo.y);
    const glm::vec2 drop{0.f, side * kPanelShadowDrop};
    // Each layer gets an equal part of the alpha: 0.22 / 4 = 0.055 for an opaque panel, adding up
    // to about 0.20 where all four overlap.
    const float shadowAlpha = kPanelShadowAlpha * color.w * alpha / kPanelShadowLayers;
    // Widest layer first. With a smaller side of 100 the layers reach 4, 3, 2 and 1 points past
    // the panel, all dropped by 5.
    for (int layer = kPanelShadowLayers; layer >= 1; --layer) {
        const glm::vec2 grow(side * kPanelShadowSpread * static_cast<float>(layer) /
                             kPanelShadowLayers);
        // The rounding grows with the layer, so its corners stay concentric with the panel's.
        list.AddRectFilled(Im(lo - grow + drop), Im(hi + grow + drop),
                           ToImColor(Colors::kBlack, shadowAlpha), rounding + grow.x);
    }
    list.AddRectFilled(Im(lo), Im(hi), ToImColor(color, alpha), rounding);
}

// An icon sprite's picture over the middle of its rectangle; false for any other sprite.
bool DrawIconSprite(ImDrawList& list, const Sprite& sprite, const glm::vec2 (&c)[4], float alpha) {
    std::string_view name = IconNameOf(sprite);
    if (name.empty())
        return false;
    // The suffix is cut before the lookup, so the off state shares the picture of the plain icon
    // and differs just in alpha.
    if (name.ends_with(kIconOffSuffix)) {
        name.remove_suffix(kIconOffSuffix.size());
        alpha *= kOffIconAlpha;
    }
    const glm::vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    const glm::vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    // A false from here also sends the callers on to draw their ordinary shape.
    return DrawVectorIcon(list, name, (lo + hi) * 0.5f, std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f,
                          alpha);
}

}  // namespace

void InterfacePainter::Paint(World& world, const ScreenMapping& mapping, ImDrawList& list) {
    mapping_ = mapping;
    drawn_.clear();
    texts_.clear();
    // Place applies this press, and the obstacle boxes below call Place before any canvas is
    // walked, so it must be neutral by now.
    press_ = {};
    const Screen* screen = world.FindSystem<Screen>();
    // Without a Screen system both scales fall back to 1.
    density_ = screen ? screen->density() : 1.f;
    interfaceScale_ = screen ? screen->interfaceScale() : 1.f;
    const Camera* mainCamera = Camera::Main(world);
    std::vector<Canvas*> roots;
    if (auto* canvases = world.FindSystem<EnabledSet<Canvas>>()) {
        roots = canvases->Members();
        // A nested canvas is reached by PaintTree through its parents; kept here, it would be
        // drawn twice.
        std::erase_if(roots, [](const Canvas* canvas) { return !canvas->isRootCanvas(); });
        // World canvases come before all others whatever their sorting order, and the stable sort
        // leaves equal orders as the set lists them.
        std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
            const bool aWorld = a->renderMode() == CanvasRenderMode::WorldSpace;
            const bool bWorld = b->renderMode() == CanvasRenderMode::WorldSpace;
            if (aWorld != bWorld)
                return aWorld;
            return a->sortingOrder() < b->sortingOrder();
        });
    }
    // Stays empty without a main camera: sprites and world labels are then skipped, while canvases
    // are still painted.
    std::optional<CameraProjection> mainProjection;
    if (mainCamera) {
        mainProjection.emplace(*mainCamera);
        PaintSprites(world, *mainProjection, list);
        // Gathered before any canvas is painted, since the labels lie beneath the canvases yet
        // must already keep clear of them.
        std::vector<LabelBox> obstacles = WorldCanvasBoxes(roots, *mainProjection);
        for (const Canvas* canvas : roots)
            if (canvas->renderMode() == CanvasRenderMode::ScreenSpaceOverlay)
                AddPanelBoxes(canvas->gameObject(), obstacles);
        PaintWorldLabels(world, *mainProjection, obstacles, list);
    }
    for (const Canvas* canvas : roots) {
        // PaintText reads this flag to choose between the two records, so it must be set before
        // each canvas.
        onWorldCanvas_ = canvas->renderMode() == CanvasRenderMode::WorldSpace;
        PaintCanvas(*canvas, mainCamera, mainProjection ? &*mainProjection : nullptr, list);
    }
    onWorldCanvas_ = false;
}

std::vector<LabelBox> InterfacePainter::WorldCanvasBoxes(const std::vector<Canvas*>& roots,
                                                         const CameraProjection& camera) const {
    std::vector<LabelBox> boxes;
    for (const Canvas* canvas : roots) {
        // PaintCanvas draws no world canvas that lacks an event camera, so such a canvas must not
        // push labels aside either.
        if (canvas->renderMode() != CanvasRenderMode::WorldSpace ||
            !canvas->gameObject().activeInHierarchy() || canvas->eventCamera() == nullptr)
            continue;
        Placed placed{};
        // Fails when the object has no RectTransform or a corner is not in front of the camera;
        // the canvas then blocks nothing.
        if (!Place(canvas->gameObject(), &camera, placed))
            continue;
        // A canvas in the world may be seen at an angle, so all four corners go into the bounds.
        const glm::vec2 lo = glm::min(glm::min(placed.corners[0], placed.corners[1]),
                                      glm::min(placed.corners[2], placed.corners[3]));
        const glm::vec2 hi = glm::max(glm::max(placed.corners[0], placed.corners[1]),
                                      glm::max(placed.corners[2], placed.corners[3]));
        boxes.push_back({lo, hi});
    }
    return boxes;
}

// Walks the tree with the same tests for inactive objects and disabled nested canvases as
// PaintTree, so hidden panels leave no box. The two should change together.
void InterfacePainter::AddPanelBoxes(const GameObject& object, std::vector<LabelBox>& out) const {
    if (!object.activeInHierarchy())
        return;
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled())
        return;
    const Image* image = object.GetComponent<Image>();
    Placed placed{};
    // The image's alpha counts together with its groups': 0.5 inside a group of 0.5 gives 0.25,
    // below the limit of 0.3, so labels may lie under it.
    if (image && image->enabled() &&
        image->color().w * CanvasGroup::AlphaAt(image->transform()) >= kObstacleAlpha &&
        Place(object, nullptr, placed)) {
        // The area decides below: in a window of 400 by 800 the limit is 160000, so a panel of 400
        // by 300 is kept and one of 400 by 500 is not.
        const glm::vec2 lo = glm::min(placed.corners[0], placed.corners[2]);
        const glm::vec2 hi = glm::max(placed.corners[0], placed.corners[2]);
        // A veil over most of the window is a backdrop, not a panel to keep clear of.
        if ((hi.x - lo.x) * (hi.y - lo.y) < kBackdropShare * mapping_.window.x * mapping_.window.y)
            out.push_back({lo, hi});
    }
    // Children are visited even when this object adds no box, so a panel on top of a backdrop
    // still counts.
    for (const Transform* child : object.transform().children())
        AddPanelBoxes(child->gameObject(), out);
}

glm::vec2 InterfacePainter::ToWindow(const CameraProjection* camera, glm::vec3 world,
                                     bool& inFront) const {
    // Without a camera the world units are already screen pixels, so z is dropped and the point
    // always counts as in front.
    if (!camera) {
        inFront = true;
        return mapping_.ToWindow(glm::vec2(world));
    }
    // A point behind the camera comes back without a real position, so callers must test inFront
    // before they use the result.
    const glm::vec3 screen = camera->ToScreen(world);
    inFront = camera->InFront(screen);
    return mapping_.ToWindow(glm::vec2(screen));
}

void InterfacePainter::PaintSprites(World& world, const CameraProjection& camera,
                                    ImDrawList& list) const {
    auto* sprites = world.FindSystem<EnabledSet<SpriteRenderer>>();
    if (!sprites)
        return;
    // Sorting works on a copy, which leaves the set's own order alone.
    std::vector<SpriteRenderer*> drawn = sprites->Members();
    std::stable_sort(drawn.begin(), drawn.end(), [](const auto* a, const auto* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    for (const SpriteRenderer* sprite : drawn) {
        const Transform& t = sprite->transform();
        glm::vec2 corners[4];
        // A sprite is a unit square about its origin, sized by its transform, with its corners in
        // the order the shape helpers expect.
        const glm::vec3 local[4] = {
            {-0.5f, -0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f}, {0.5f, -0.5f, 0.f}};
        bool allInFront = true;
        for (int i = 0; i < 4; ++i) {
            bool inFront = false;
            corners[i] = ToWindow(&camera, t.TransformPoint(local[i]), inFront);
            allInFront = allInFront && inFront;
        }
        // Nothing is clipped at the near plane: one corner behind it drops the whole sprite. An
        // icon takes just the sprite's alpha, a shape its full colour.
        if (allInFront && !DrawIconSprite(list, sprite->sprite(), corners, sprite->color().w))
            DrawShape(list, LookOfSprite(sprite->sprite().name), corners,
                      ToImColor(sprite->color()));
    }
}

// Works in two passes: the first measures each visible label and lays out its box, the second
// draws those that Declutter found room for, at the place it gave them.
void InterfacePainter::PaintWorldLabels(World& world, const CameraProjection& camera,
                                        const std::vector<LabelBox>& obstacles, ImDrawList& list) {
    auto* labels = world.FindSystem<EnabledSet<Text>>();
    if (!labels)
        return;
    struct Label {
        const Text* text;
        float points;
        glm::vec2 textSize;
        float icon;  // the coin's width, zero without one
    };
    // Filled in step with the candidates, one entry each, so a candidate's index from Declutter
    // finds its label here. Skipping one push without the other would mix up the texts.
    std::vector<Label> shown;
    std::vector<LabelCandidate> candidates;
    const glm::vec2 pixels = camera.pixels();
    ImFont* font = font_ ? font_ : ImGui::GetFont();
    for (const Text* text : labels->Members()) {
        if (text->text().empty() || text->color().w <= 0.f)
            continue;
        // The projection first: the canvas lookup climbs the tree, and most labels of a large
        // island lie off screen.
        const glm::vec3 screen = camera.ToScreen(text->transform().position());
        // The cheap tests come first and the canvas lookup last. A text that has a canvas is left
        // to PaintTree.
        if (!camera.InFront(screen) || screen.x < 0.f || screen.y < 0.f || screen.x > pixels.x ||
            screen.y > pixels.y || text->canvas())
            continue;
        const WorldLabelLayout& layout = text->worldLayout();
        // Sized in pixels, then turned into window points. At scale and density 1 a font size of
        // 24 gives 16.8 pixels, while 20 gives 14 and is raised to 15.
        const float points = std::max(static_cast<float>(text->fontSize()) *
                                          kWorldLabelPixelsPerPoint * interfaceScale_,
                                      kSmallestWorldLabelPixels * density_) *
                             mapping_.windowPointsPerPixel();
        // The huge width and the zero wrap width mean a world label is never wrapped.
        const ImVec2 size = font->CalcTextSizeA(points, 1e9f, 0.f, text->text().c_str());
        // The coin is as wide as the font is high and the gap is included: 23 for a size of 20.
        const float icon = layout.coinIcon ? points * (1.f + kIconGap) : 0.f;
        // Room for the plate's margin or for the outline: 4.4 or 1.4 at a size of 20.
        const float pad = points * (layout.badge ? kBadgePadding : kOutlineWidth);
        const glm::vec2 whole{size.x + icon + 2.f * pad, size.y + 2.f * pad};
        const TextAnchor anchor = text->alignment();
        // The anchor point in the window, from which the box is laid out. With a window and a
        // label 400 and 100 wide, a centred label at x 380 would start at 330 and is moved to 300.
        // The inner max keeps the clamp's range valid: a label wider than the window starts at the
        // left edge.
        const glm::vec2 at = mapping_.ToWindow(glm::vec2(screen));
        // A label whose anchor is on screen is kept whole on it, as far as it fits.
        const glm::vec2 lo = glm::clamp(at - glm::vec2(HorizontalFraction(anchor) * whole.x,
                                                       (1.f - VerticalFraction(anchor)) * whole.y),
                                        glm::vec2(0.f), glm::max(mapping_.window - whole, 0.f));
        shown.push_back({text, points, {size.x, size.y}, icon});
        candidates.push_back({{lo, lo + whole}, layout.priority, layout.movable, screen.z});
    }
    // A label without a free spot is missing from the result, so it is neither drawn nor recorded.
    std::vector<PlacedLabel> placed = Declutter(candidates, obstacles);
    // Far labels first, so nearer ones read on top where badges touch.
    std::sort(placed.begin(), placed.end(), [&](const PlacedLabel& a, const PlacedLabel& b) {
        return candidates[a.candidate].depth > candidates[b.candidate].depth;
    });
    for (const PlacedLabel& spot : placed) {
        const Label& label = shown[spot.candidate];
        const Text& text = *label.text;
        const WorldLabelLayout& layout = text.worldLayout();
        const Color ink = text.color();
        // Weighted brightness of the ink: white gives 1 and gets the dark plate or outline, a grey
        // of 0.2 gets the light one.
        const bool darkInk = 0.3f * ink.x + 0.59f * ink.y + 0.11f * ink.z < 0.5f;
        // Must equal the padding of the first pass, which is already part of the box; otherwise
        // the text sits off centre on its plate.
        const float pad = label.points * (layout.badge ? kBadgePadding : kOutlineWidth);
        if (layout.badge) {
            const Color plate = darkInk ? kLightBadge : kDarkBadge;
            list.AddRectFilled(Im(spot.box.lo + glm::vec2(0.f, label.points * kShadowOffset)),
                               Im(spot.box.hi + glm::vec2(0.f, label.points * kShadowOffset)),
                               ToImColor(Colors::kBlack, kShadowAlpha * 0.6f * ink.w),
                               label.points * 0.4f);
            list.AddRectFilled(Im(spot.box.lo), Im(spot.box.hi), ToImColor(plate, plate.w * ink.w),
                               label.points * 0.4f);
        }
        // The icon's width already holds its gap, so the text starts clear of the coin.
        const glm::vec2 textAt = spot.box.lo + glm::vec2(pad + label.icon, pad);
        if (label.icon > 0.f)
            DrawCoinIcon(list, spot.box.lo + glm::vec2(pad, pad) + glm::vec2(label.points * 0.5f),
                         label.points * 0.46f, ink.w);
        const char* s = text.text().c_str();
        if (!layout.badge) {
            // The outline is the same text drawn five times in a contrasting ink, at the four
            // diagonals and a little further straight down, before the real text covers the
            // middle.
            const ImU32 outline = ToImColor(darkInk ? Colors::kWhite : kOutlineInk, 0.85f * ink.w);
            const float w = label.points * kOutlineWidth;
            for (const glm::vec2 d : {glm::vec2(-w, -w), glm::vec2(w, -w), glm::vec2(-w, w),
                                      glm::vec2(w, w), glm::vec2(0.f, w * 1.4f)})
                list.AddText(font, label.points, Im(textAt + d), outline, s);
        }
        list.AddText(font, label.points, Im(textAt), ToImColor(ink), s);
        drawn_.push_back({text.text(), spot.box, label.points, false});
    }
}

void InterfacePainter::PaintCanvas(const Canvas& canvas, const Camera* mainCamera,
                                   const CameraProjection* mainProjection, ImDrawList& list) {
    const Camera* camera = canvas.eventCamera();
    // Without a camera a screen canvas is laid out straight in screen pixels, while a world canvas
    // cannot be projected and is left out.
    if (!camera) {
        if (canvas.renderMode() != CanvasRenderMode::WorldSpace)
            PaintTree(canvas.gameObject(), nullptr, list);
        return;
    }
    // Reuses the frame's projection for the main camera; another camera gets its own, built once
    // for the whole canvas.
    if (camera == mainCamera && mainProjection) {
        PaintTree(canvas.gameObject(), mainProjection, list);
        return;
    }
    const CameraProjection own(*camera);
    PaintTree(canvas.gameObject(), &own, list);
}

// Draws an object's own images and texts first and its children after them, so children lie on
// top. An inactive object or a disabled nested canvas hides its whole subtree.
void InterfacePainter::PaintTree(const GameObject& object, const CameraProjection* camera,
                                 ImDrawList& list) {
    if (!object.activeInHierarchy())
        return;
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled())
        return;
    Placed placed{};
    bool isPlaced = false;
    // Kept so that the press can be put back after the children.
    const Press outer = press_;
    if (const Button* button = object.GetComponent<Button>();
        button && button->pressed() && Place(object, camera, placed)) {
        // The first Place finds the middle, the second applies the new scale: a held button 100
        // points wide is drawn 94 wide about the same middle. Its children shrink about that point
        // too, as their own Place reads press_.
        press_ = {(placed.corners[0] + placed.corners[2]) * 0.5f, outer.scale * kPressedScale};
        isPlaced = Place(object, camera, placed);
    }
    for (const auto& component : object.components()) {
        const auto* image = dynamic_cast<const Image*>(component.get());
        const auto* text = image ? nullptr : dynamic_cast<const Text*>(component.get());
        if ((!image || !image->enabled()) && (!text || !text->enabled()))
            continue;
        // Corners are worked out when the first drawable component needs them and then shared. If
        // that fails it would fail for the others too, hence the break; the children are still
        // visited.
        if (!isPlaced && !(isPlaced = Place(object, camera, placed)))
            break;
        if (image)
            PaintImage(*image, placed, list);
        else
            PaintText(*text, placed, list);
    }
    for (const Transform* child : object.transform().children())
        PaintTree(child->gameObject(), camera, list);
    // Without this the siblings painted next would shrink along with the button.
    press_ = outer;
}

// On false the corners may be partly filled and must not be used.
bool InterfacePainter::Place(const GameObject& object, const CameraProjection* camera,
                             Placed& out) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    if (!rect)
        return false;
    const auto world = rect->GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        bool inFront = false;
        out.corners[i] = ToWindow(camera, world[i], inFront);
        if (!inFront)
            return false;
        out.corners[i] = press_.centre + (out.corners[i] - press_.centre) * press_.scale;
    }
    // Measured on the left edge after the press is applied, so text shrinks with a held button: an
    // edge of 60 points for 30 units gives 2. A rectangle without height would divide by zero and
    // takes its scale from the transform.
    const float height = rect->rect().height();
    out.pointsPerUnit = height > 0.f ? glm::distance(out.corners[0], out.corners[1]) / height
                                     : rect->lossyScale().y * mapping_.windowPointsPerPixel();
    return true;
}

void InterfacePainter::PaintImage(const Image& image, const Placed& placed,
                                  ImDrawList& list) const {
    // The groups' alpha alone; the image's own is in its colour and is multiplied in by ToImColor.
    const float alpha = CanvasGroup::AlphaAt(image.transform());
    Color shown = image.color();
    // A button that takes no taps looks it, as a phone's default button tint shows it; one
    // held down looks pushed in.
    if (const Button* button = image.gameObject().GetComponent<Button>()) {
        // Not interactable wins over pressed, so the two tints never combine. The button is looked
        // for on the image's own object, so images on its children keep their colour.
        if (!button->interactable())
            shown *= kDisabledTint;
        else if (button->pressed())
            shown *= kPressedTint;
    }
    const ImU32 color = ToImColor(shown, alpha);
    // Tested after packing, so an alpha too small for its 8 bits also ends here.
    if ((color & IM_COL32_A_MASK) == 0)
        return;
    // Comes before the icon and the look, so a filled image shows as a plain coloured part of its
    // rectangle whatever its sprite.
    if (image.filled()) {
        DrawFilled(list, image, placed.corners, color);
        return;
    }
    // Passes the tinted alpha on, so a disabled button's icon fades with it.
    if (DrawIconSprite(list, image.sprite(), placed.corners, shown.w * alpha))
        return;
    const SpriteLook look = LookOfSprite(image.sprite().name);
    const glm::vec2 lo = glm::min(placed.corners[0], placed.corners[2]);
    const glm::vec2 hi = glm::max(placed.corners[0], placed.corners[2]);
    // A veil over the whole window keeps its corners square.
    const bool coversWindow = glm::all(glm::lessThanEqual(lo, glm::vec2(0.5f))) &&
                              glm::all(glm::greaterThanEqual(hi, mapping_.window - 0.5f));
    // Plain images become rounded panels with a shadow as well; circles, rings, turned images and
    // those covering the window go on to DrawShape.
    if ((look == SpriteLook::Plain || look == SpriteLook::Panel) && IsUpright(placed.corners) &&
        !coversWindow) {
        // Corners follow the smaller side up to a limit: at one point per unit a side of 40 gives
        // 7.2, while 200 would give 36 and is held at 14.
        const float side = std::min(hi.x - lo.x, hi.y - lo.y);
        DrawPanel(list, lo, hi,
                  std::min(side * kPanelRounding, kLargestCornerUnits * placed.pointsPerUnit),
                  shown, alpha);
        return;
    }
    DrawShape(list, look, placed.corners, color);
}

void InterfacePainter::PaintText(const Text& text, const Placed& placed, ImDrawList& list) {
    const std::string& s = text.text();
    if (s.empty())
        return;
    const float alpha = CanvasGroup::AlphaAt(text.transform()) * text.color().w;
    if (alpha <= 0.f)
        return;
    // The font size counts in local units, so it follows the canvas scale and the camera's
    // distance. Below one point the text is skipped.
    const float points = static_cast<float>(text.fontSize()) * placed.pointsPerUnit;
    if (points < 1.f)
        return;
    ImFont* font = font_ ? font_ : ImGui::GetFont();
    // Text is set upright within the bounds of the corners, even if the rectangle is turned.
    const glm::vec2 lo = glm::min(glm::min(placed.corners[0], placed.corners[1]),
                                  glm::min(placed.corners[2], placed.corners[3]));
    const glm::vec2 hi = glm::max(glm::max(placed.corners[0], placed.corners[1]),
                                  glm::max(placed.corners[2], placed.corners[3]));
    // Lines wrap at the rectangle's width, as on the phone; a word longer than the width and
    // a block taller than the rectangle overflow it, still anchored.
    const std::vector<LabelLine> lines = WrapLabel(*font, points, s, hi.x - lo.x);
    const float lineHeight = points;  // ImGui lines are one font size apart
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const TextAnchor anchor = text.alignment();
    // A fraction of 1 starts at the top edge. Centred, a block of 60 in a height of 100 starts 20
    // down, and one of 140 starts 20 above, overflowing both ends alike.
    float top = lo.y + (hi.y - lo.y - blockHeight) * (1.f - VerticalFraction(anchor));
    const float shadow = points * kShadowOffset;
    const ImU32 shadowColor = ToImColor(Colors::kBlack, kShadowAlpha * alpha);
    // ToImColor multiplies in the text's own alpha, so just the groups' part is passed; the
    // combined alpha would count it twice.
    const ImU32 color = ToImColor(text.color(), CanvasGroup::AlphaAt(text.transform()));
    for (const LabelLine& line : lines) {
        const glm::vec2 at{lo.x + (hi.x - lo.x - line.width) * HorizontalFraction(anchor), top};
        // Each line is passed by its start and end, as it need not end in a zero byte.
        list.AddText(font, points, Im(at + glm::vec2(shadow)), shadowColor, line.text.data(),
                     line.text.data() + line.text.size());
        list.AddText(font, points, Im(at), color, line.text.data(),
                     line.text.data() + line.text.size());
        // The line's own extent, without its shadow.
        const LabelBox box{at, at + glm::vec2(line.width, points)};
        if (onWorldCanvas_)
            drawn_.push_back({std::string(line.text), box, points, true});
        else
            texts_.push_back({std::string(line.text), box, {lo, hi}});
        top += lineHeight;
    }
}

}  // namespace hexisle
