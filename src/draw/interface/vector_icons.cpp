// The icons' shapes, each laid out on a unit circle with y pointing down, as the window's is.
#include "draw/interface/vector_icons.hpp"

#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include <imgui.h>

#include "draw/interface/im_color.hpp"

namespace hexisle {
namespace {

// Draws small named pictures into an ImGui draw list from discs, rings, ellipses, convex shapes,
// lines and boxes. DrawVectorIcon looks the name up in kIcons and hands the matching function a
// Pen, which carries the target list, the centre, the radius and the fade. The functions give
// positions and sizes as fractions of the radius and Pen turns them into window points, so one
// layout serves every size. Later shapes paint over earlier ones, so the order of calls within a
// function decides what lies on top.
constexpr int kEllipseSegments = 24;
constexpr float kTurn = 6.2831853f;

constexpr Color kCoinFace{1.00f, 0.80f, 0.20f, 1.f};
constexpr Color kCoinRim{0.78f, 0.50f, 0.06f, 1.f};
constexpr Color kShine{1.00f, 0.97f, 0.80f, 1.f};
constexpr Color kGrain{0.98f, 0.78f, 0.25f, 1.f};
constexpr Color kStalk{0.72f, 0.52f, 0.12f, 1.f};
constexpr Color kCrust{0.80f, 0.45f, 0.14f, 1.f};
constexpr Color kCrumb{0.99f, 0.82f, 0.52f, 1.f};
constexpr Color kFishBody{0.30f, 0.62f, 0.92f, 1.f};
constexpr Color kFishBelly{0.72f, 0.88f, 1.00f, 1.f};
constexpr Color kInk{0.10f, 0.12f, 0.18f, 1.f};
constexpr Color kFillet{0.98f, 0.50f, 0.42f, 1.f};
constexpr Color kFat{1.00f, 0.86f, 0.80f, 1.f};
constexpr Color kCrystalLight{0.62f, 0.95f, 1.00f, 1.f};
constexpr Color kCrystalDark{0.22f, 0.62f, 0.88f, 1.f};
constexpr Color kGem{0.85f, 0.25f, 0.55f, 1.f};
constexpr Color kRock{0.52f, 0.50f, 0.50f, 1.f};
constexpr Color kRockDark{0.36f, 0.34f, 0.35f, 1.f};
constexpr Color kBark{0.50f, 0.30f, 0.14f, 1.f};
constexpr Color kWood{0.93f, 0.72f, 0.44f, 1.f};
constexpr Color kWoodDark{0.70f, 0.48f, 0.24f, 1.f};
constexpr Color kOil{0.14f, 0.12f, 0.18f, 1.f};
constexpr Color kFlameOuter{0.98f, 0.45f, 0.12f, 1.f};
constexpr Color kFlameInner{1.00f, 0.85f, 0.30f, 1.f};
constexpr Color kBag{0.36f, 0.58f, 0.30f, 1.f};
constexpr Color kBagDark{0.24f, 0.40f, 0.20f, 1.f};
constexpr Color kBoot{0.62f, 0.36f, 0.20f, 1.f};
constexpr Color kSole{0.28f, 0.18f, 0.12f, 1.f};

// Draws in the icon's unit space: (0, 0) is the centre, 1 the radius.
class Pen {
  public:
    Pen(ImDrawList& list, glm::vec2 centre, float radius, float alpha)
        : list_(list), centre_(centre), radius_(radius), alpha_(alpha) {}

    // With centre (100, 50) and radius 20, the unit point (0.5, -1) lands at (110, 30).
    [[nodiscard]] ImVec2 At(glm::vec2 p) const {
        const glm::vec2 w = centre_ + p * radius_;
        return {w.x, w.y};
    }
    [[nodiscard]] ImU32 Ink(Color color) const { return ToImColor(color, alpha_); }

    void Disc(glm::vec2 at, float r, Color color) const {
        list_.AddCircleFilled(At(at), r * radius_, Ink(color));
    }
    void Ring(glm::vec2 at, float r, float width, Color color) const {
        // The 0 lets ImGui choose the segment count from the radius.
        list_.AddCircle(At(at), r * radius_, Ink(color), 0, width * radius_);
    }
    // Turned by `angle` (radians, clockwise on screen).
    void Ellipse(glm::vec2 at, glm::vec2 radii, float angle, Color color) const {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        for (int i = 0; i < kEllipseSegments; ++i) {
            const float a = kTurn * static_cast<float>(i) / kEllipseSegments;
            // Scaled by the radii first and rotated after; rotating the circle's point before
            // scaling would leave the ellipse unturned. The 24 points stand 15 degrees apart, and
            // the first is not repeated because the fill closes the shape.
            const glm::vec2 p{std::cos(a) * radii.x, std::sin(a) * radii.y};
            list_.PathLineTo(At(at + glm::vec2(p.x * c - p.y * s, p.x * s + p.y * c)));
        }
        // Filling also empties the list's path, so the next shape starts from nothing.
        list_.PathFillConvex(Ink(color));
    }
    // Points in clockwise order on screen, forming a convex shape.
    void Convex(std::initializer_list<glm::vec2> points, Color color) const {
        for (const glm::vec2 p : points)
            list_.PathLineTo(At(p));
        list_.PathFillConvex(Ink(color));
    }
    void Line(glm::vec2 a, glm::vec2 b, float width, Color color) const {
        list_.AddLine(At(a), At(b), Ink(color), width * radius_);
    }
    void Box(glm::vec2 lo, glm::vec2 hi, float rounding, Color color) const {
        // The rounding is a fraction of the radius too: 0.35 at radius 20 gives corners of 7
        // points.
        list_.AddRectFilled(At(lo), At(hi), Ink(color), rounding * radius_);
    }

  private:
    ImDrawList& list_;
    glm::vec2 centre_;
    float radius_;
    float alpha_;
};

// The face at 0.8 over a full disc leaves a rim 0.2 wide. The inner ring reuses the rim's colour
// at lower alpha, so that some of the face shows through.
void Coin(const Pen& pen) {
    pen.Disc({0.f, 0.f}, 1.f, kCoinRim);
    pen.Disc({0.f, 0.f}, 0.8f, kCoinFace);
    pen.Ring({0.f, 0.f}, 0.55f, 0.12f, Color{kCoinRim.x, kCoinRim.y, kCoinRim.z, 0.8f});
    pen.Disc({-0.3f, -0.3f}, 0.16f, kShine);
}

// An ear of grain: a stalk with kernels leaning out on both sides.
void Wheat(const Pen& pen) {
    pen.Line({0.05f, 0.95f}, {-0.05f, -0.55f}, 0.12f, kStalk);
    for (int i = 0; i < 4; ++i) {
        // Four rows from the bottom up, at y = 0.45, 0.15, -0.15 and -0.45.
        const float y = 0.45f - 0.3f * static_cast<float>(i);
        // Opposite angles mirror the pair: -0.6 tips the left kernel's top to the left, 0.6 the
        // right one's to the right.
        pen.Ellipse({-0.22f, y}, {0.14f, 0.28f}, -0.6f, kGrain);
        pen.Ellipse({0.18f, y}, {0.14f, 0.28f}, 0.6f, kGrain);
    }
    // Reaches from y = -0.98 down to -0.46 and so covers the stalk's end at -0.55.
    pen.Ellipse({-0.05f, -0.72f}, {0.13f, 0.26f}, 0.f, kGrain);
}

// A loaf with its scored top.
void Bread(const Pen& pen) {
    pen.Ellipse({0.f, 0.12f}, {0.95f, 0.62f}, 0.f, kCrust);
    // Fills the corners below the ellipse's widest line at y = 0.12, which gives the loaf upright
    // sides; the ellipse still bulges out beneath, down to 0.74.
    pen.Box({-0.95f, 0.12f}, {0.95f, 0.62f}, 0.25f, kCrust);
    for (const float x : {-0.45f, 0.f, 0.45f})
        pen.Line({x - 0.12f, -0.25f}, {x + 0.12f, 0.05f}, 0.13f, kCrumb);
}

// Faces left. The tail's tip at x = 0.45 lies inside the body, which reaches 0.57, so the two join
// in one colour without a gap.
void Fish(const Pen& pen) {
    pen.Convex({{0.45f, 0.f}, {0.98f, -0.5f}, {0.98f, 0.5f}}, kFishBody);
    pen.Ellipse({-0.15f, 0.f}, {0.72f, 0.46f}, 0.f, kFishBody);
    pen.Ellipse({-0.2f, 0.16f}, {0.5f, 0.18f}, 0.f, kFishBelly);
    pen.Disc({-0.55f, -0.1f}, 0.09f, kInk);
}

// A fillet: pink flesh with pale bands of fat.
void FishMeat(const Pen& pen) {
    pen.Ellipse({0.f, 0.f}, {0.95f, 0.55f}, -0.35f, kFillet);
    for (const float t : {-0.4f, 0.f, 0.4f})
        pen.Line({t - 0.2f, -0.3f + t * 0.35f}, {t + 0.1f, 0.3f + t * 0.35f}, 0.09f, kFat);
}

// The light triangle covers the left half of the dark shape, making two facets, and the pale line
// joins the widest points.
void Crystal(const Pen& pen) {
    pen.Convex({{0.f, -0.98f}, {0.55f, -0.35f}, {0.f, 0.98f}, {-0.55f, -0.35f}}, kCrystalDark);
    pen.Convex({{0.f, -0.98f}, {0.f, 0.98f}, {-0.55f, -0.35f}}, kCrystalLight);
    pen.Line({-0.55f, -0.35f}, {0.55f, -0.35f}, 0.06f, kShine);
}

// A gold ring with a gem set on top.
void Jewelry(const Pen& pen) {
    // A narrow light ring over a wide dark one of the same radius leaves a dark edge of about (0.2
    // - 0.1) / 2 = 0.05 on either side.
    pen.Ring({0.f, 0.25f}, 0.6f, 0.2f, kCoinRim);
    pen.Ring({0.f, 0.25f}, 0.6f, 0.1f, kCoinFace);
    pen.Convex({{0.f, -0.95f}, {0.32f, -0.55f}, {0.f, -0.25f}, {-0.32f, -0.55f}}, kGem);
    pen.Disc({-0.08f, -0.6f}, 0.08f, kShine);
}

// A rock with nuggets of gold in it.
void GoldOre(const Pen& pen) {
    pen.Convex({{-0.4f, -0.75f},
                {0.45f, -0.8f},
                {0.95f, -0.05f},
                {0.6f, 0.75f},
                {-0.55f, 0.8f},
                {-0.95f, 0.05f}},
               kRock);
    // Shares three corners with the rock and adds one inside it, shading the lower right. It comes
    // before the nuggets, or it would cover the last of them.
    pen.Convex({{0.95f, -0.05f}, {0.6f, 0.75f}, {-0.55f, 0.8f}, {0.1f, 0.3f}}, kRockDark);
    pen.Disc({-0.3f, -0.2f}, 0.2f, kCoinFace);
    pen.Disc({0.35f, -0.35f}, 0.14f, kCoinFace);
    pen.Disc({0.2f, 0.35f}, 0.16f, kCoinFace);
}

// A bar seen from the front: a wide base narrowing to its top.
void GoldIngot(const Pen& pen) {
    pen.Convex({{-0.6f, -0.45f}, {0.6f, -0.45f}, {0.95f, 0.5f}, {-0.95f, 0.5f}}, kCoinRim);
    // Ends at y = 0.05 while the bar goes on to 0.5, so the darker colour below reads as the bar's
    // front.
    pen.Convex({{-0.55f, -0.45f}, {0.55f, -0.45f}, {0.7f, 0.05f}, {-0.7f, 0.05f}}, kCoinFace);
    pen.Line({-0.4f, -0.28f}, {0.1f, -0.28f}, 0.1f, kShine);
}

// A log lying on its side, its cut end turned to the player.
void Log(const Pen& pen) {
    pen.Box({-0.95f, -0.45f}, {0.55f, 0.45f}, 0.1f, kBark);
    pen.Line({-0.75f, -0.15f}, {0.2f, -0.15f}, 0.07f, kWoodDark);
    pen.Line({-0.55f, 0.18f}, {0.35f, 0.18f}, 0.07f, kWoodDark);
    // Centred on the bark's right edge and just as high, so its left half covers the bark's square
    // end and its right half rounds the log off.
    pen.Ellipse({0.55f, 0.f}, {0.38f, 0.45f}, 0.f, kWood);
    pen.Ring({0.55f, 0.f}, 0.2f, 0.06f, kWoodDark);
}

// Two boards, one over the other.
void Plank(const Pen& pen) {
    for (const float y : {0.25f, -0.3f}) {
        // Shifts the upper board right and the lower one left, so that their ends are staggered by
        // 0.2.
        const float x = y < 0.f ? 0.1f : -0.1f;
        pen.Box({-0.9f + x, y - 0.24f}, {0.8f + x, y + 0.24f}, 0.06f, kWoodDark);
        // Inset by 0.02 on three sides but by 0.1 at the bottom, where the dark board beneath
        // shows as its thickness.
        pen.Box({-0.88f + x, y - 0.22f}, {0.78f + x, y + 0.14f}, 0.05f, kWood);
        pen.Line({-0.6f + x, y - 0.04f}, {0.4f + x, y - 0.04f}, 0.05f, kWoodDark);
    }
}

// A drop: a round bottom running up to a point.
void Oil(const Pen& pen) {
    // Runs down to y = -0.1, past the disc's top at -0.3, so that point and drop join.
    pen.Convex({{0.f, -0.98f}, {0.5f, -0.1f}, {-0.5f, -0.1f}}, kOil);
    pen.Disc({0.f, 0.3f}, 0.6f, kOil);
    pen.Ellipse({-0.22f, 0.25f}, {0.1f, 0.2f}, 0.3f, Color{kShine.x, kShine.y, kShine.z, 0.7f});
}

// A flame, hot at its heart.
void Gas(const Pen& pen) {
    // Built like Oil's drop, a triangle running into a disc, once for the outer flame and once,
    // smaller, for the inner.
    pen.Convex({{0.1f, -0.98f}, {0.6f, 0.f}, {-0.6f, 0.f}}, kFlameOuter);
    pen.Disc({0.f, 0.35f}, 0.62f, kFlameOuter);
    pen.Convex({{0.f, -0.35f}, {0.32f, 0.25f}, {-0.32f, 0.25f}}, kFlameInner);
    pen.Disc({0.f, 0.48f}, 0.34f, kFlameInner);
}

// The handle is a whole ring drawn first; the bag's top edge at y = -0.55 hides its lower part and
// leaves an arch.
void Backpack(const Pen& pen) {
    pen.Ring({0.f, -0.6f}, 0.25f, 0.12f, kBagDark);
    pen.Box({-0.7f, -0.55f}, {0.7f, 0.95f}, 0.35f, kBag);
    pen.Box({-0.45f, 0.2f}, {0.45f, 0.75f}, 0.15f, kBagDark);
    pen.Line({-0.7f, -0.05f}, {0.7f, -0.05f}, 0.08f, kBagDark);
}

// A boot with a speed line behind it.
void Boots(const Pen& pen) {
    pen.Box({-0.35f, -0.9f}, {0.2f, 0.5f}, 0.12f, kBoot);
    // Overlaps the shaft between y = 0.1 and 0.5, forming an L with its toe to the right.
    pen.Box({-0.35f, 0.1f}, {0.9f, 0.6f}, 0.25f, kBoot);
    pen.Box({-0.4f, 0.55f}, {0.95f, 0.78f}, 0.1f, kSole);
    for (const float y : {-0.5f, -0.15f})
        pen.Line({-0.95f, y}, {-0.55f, y}, 0.1f, kShine);
}

struct NamedIcon {
    std::string_view name;
    void (*draw)(const Pen&);
};

// The array's size follows its rows, so a new icon takes a drawing function and one row here.
constexpr std::array kIcons = {
    NamedIcon{"coin", Coin},
    NamedIcon{"wheat", Wheat},
    NamedIcon{"bread", Bread},
    NamedIcon{"fish", Fish},
    NamedIcon{"fish_meat", FishMeat},
    NamedIcon{"crystal", Crystal},
    NamedIcon{"jewelry", Jewelry},
    NamedIcon{"gold_ore", GoldOre},
    NamedIcon{"gold_ingot", GoldIngot},
    NamedIcon{"log", Log},
    NamedIcon{"plank", Plank},
    NamedIcon{"oil", Oil},
    NamedIcon{"gas", Gas},
    NamedIcon{"backpack", Backpack},
    NamedIcon{"boots", Boots},
};

}  // namespace

// Compares names exactly, case included. An unknown name draws nothing and returns false, which
// leaves the caller free to draw something else.
bool DrawVectorIcon(ImDrawList& list, std::string_view name, glm::vec2 centre, float radius,
                    float alpha) {
    for (const NamedIcon& icon : kIcons) {
        if (icon.name != name)
            continue;
        icon.draw(Pen(list, centre, radius, alpha));
        return true;
    }
    return false;
}

// Needs no lookup and so cannot miss; the picture is the one that "coin" gives.
void DrawCoinIcon(ImDrawList& list, glm::vec2 centre, float radius, float alpha) {
    Coin(Pen(list, centre, radius, alpha));
}

}  // namespace hexisle
