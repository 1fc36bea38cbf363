// Rectangle maths: anchors, pivot, size delta and anchored position inside a parent rectangle;
// children keeping their anchored places; canvases on the screen; screen-point conversions.
#include <gtest/gtest.h>

#include "platform/camera/camera.hpp"
#include "platform/display/screen.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_screen_mapping.hpp"
#include "platform/ui/rect_transform.hpp"

namespace hexisle {
namespace {

// The cast holds because the object is created with a RectTransform. A null parent makes a root,
// and the world owns the result.
RectTransform& MakeRect(World& world, const std::string& name, Transform* parent = nullptr) {
    return static_cast<RectTransform&>(world.CreateObject<RectTransform>(name, parent).transform());
}

// The default tolerance suits plain rectangle maths; the checks that go through a camera's
// projection pass a wider one.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(UiRectTransform, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    World world;
    RectTransform& parent = MakeRect(world, "panel");
    parent.SetSizeDelta(
        {400, 200});  // pivot in the centre: the rectangle spans -200..200, -100..100

    // Size is the anchor span times the parent's size, plus sizeDelta: with margins, 400 - 20 by
    // 200 - 40 gives 380 by 160. The pivot sits at the anchored offset from the anchor point: in
    // the top-right case at {200 - 10, 100 - 5}, and taking off the size {50, 20} gives a
    // lower-left corner of {140, 75}.
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        glm::vec2 size;  // expected own size
        glm::vec2 lowerLeftInParent;
    };
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {50, 20}, {50, 20}, {-25, -10}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {50, 20}, {50, 20}, {140, 75}},
        {"bottom-left, pivot lower left",
         {0, 0},
         {0, 0},
         {0, 0},
         {5, 5},
         {30, 30},
         {30, 30},
         {-195, -95}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -40},
         {380, 160},
         {-190, -80}},
        {"stretched across, top strip",
         {0, 1},
         {1, 1},
         {.5f, 1},
         {0, 0},
         {0, 30},
         {400, 30},
         {-200, 70}},
        {"stretched, pivot off centre, moved",
         {0, 0},
         {1, 1},
         {0, 1},
         {10, -10},
         {0, 0},
         {400, 200},
         {-190, -110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& child = MakeRect(world, c.name, &parent);
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchored);
        ExpectNear(child.rect().size, c.size);
        // Reading the anchored position back must return what was set, whatever the anchors and
        // pivot.
        ExpectNear(child.anchoredPosition(), c.anchored);
        // The local position is where the pivot lies in the parent, and rect() is measured from
        // the pivot, so their sum is the lower-left corner in the parent's space.
        const glm::vec2 lowerLeft = glm::vec2(child.localPosition()) + child.rect().min();
        ExpectNear(lowerLeft, c.lowerLeftInParent);
        // The panel is a root left at the origin, so world corners can be compared directly with
        // places in the panel. Corner 0 is the lower left and corner 2 the upper right.
        ExpectNear(glm::vec2(child.GetWorldCorners()[0]), c.lowerLeftInParent);
        ExpectNear(glm::vec2(child.GetWorldCorners()[2]), c.lowerLeftInParent + c.size);
    }
}

TEST(UiRectTransform, ChildrenKeepTheirAnchoredPlacesWhenTheParentChanges) {
    World world;
    RectTransform& parent = MakeRect(world, "panel");
    parent.SetSizeDelta({400, 200});
    RectTransform& corner = MakeRect(world, "corner", &parent);
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-10, -10});
    RectTransform& fill = MakeRect(world, "fill", &parent);
    fill.SetAnchors({0, 0}, {1, 1});
    fill.SetSizeDelta({-20, -20});
    RectTransform& inFill = MakeRect(world, "inFill", &fill);
    inFill.SetAnchors({0, 0}, {0, 0});
    inFill.SetAnchoredPosition({15, 15});

    // The panel now spans -400 to 400 and -300 to 300. The corner child lands at {400 - 10, 300 -
    // 10}, and the filling one measures {800 - 20, 600 - 20}.
    parent.SetSizeDelta({800, 600});
    ExpectNear(glm::vec2(corner.localPosition()), {390, 290});  // follows its corner
    ExpectNear(corner.anchoredPosition(), {-10, -10});
    ExpectNear(fill.rect().size, {780, 580});
    // A grandchild follows the stretched child.
    ExpectNear(glm::vec2(inFill.localPosition()), {-390 + 15, -290 + 15});

    // With its pivot in the lower-left corner the panel spans 0 to 800 and 0 to 600, which puts
    // the corner child at {800 - 10, 600 - 10}.
    parent.SetPivot({0, 0});  // the whole panel now grows from its lower-left corner
    ExpectNear(glm::vec2(corner.localPosition()), {790, 590});

    // Writing the local position must update the anchored one too: measured from the anchor at
    // {800, 600}, {700, 500} is {-100, -100}. Otherwise the next layout would move the child back.
    corner.SetLocalPosition({700, 500, 0});  // as a tween of the local position would
    ExpectNear(corner.anchoredPosition(), {-100, -100});

    corner.SetSize({64, 32});
    ExpectNear(corner.rect().size, {64, 32});
    // SetSize takes the final size, so under stretched anchors the delta becomes 100 - 800 and 100
    // - 600.
    fill.SetSize({100, 100});
    ExpectNear(fill.sizeDelta(), {-700, -500});  // a size under stretched anchors
}

TEST(UiRectTransform, AnOverlayCanvasCoversTheScreenInPixels) {
    World world;
    GameObject& root = world.CreateObject<RectTransform>("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    auto& rect = static_cast<RectTransform&>(root.transform());
    // No surface size has been set, so this also fixes the default screen of 1280 by 720 that the
    // expected numbers rest on.
    ExpectNear(rect.rect().size, {1280, 720});
    ExpectNear(glm::vec2(rect.GetWorldCorners()[0]), {0, 0});
    ExpectNear(glm::vec2(rect.GetWorldCorners()[2]), {1280, 720});

    RectTransform& button = MakeRect(world, "button", &rect);
    button.SetAnchors({1, 0}, {1, 0});
    button.SetPivot({1, 0});
    button.SetSizeDelta({100, 50});
    button.SetAnchoredPosition({-20, 20});

    // The canvas shrinks to 640 by 360 units, while sizes and margins double in pixels: the
    // button's upper-right corner is at 1280 - 20 * 2 across and 20 * 2 + 50 * 2 up.
    canvas.SetScaleFactor(2.f);  // canvas units are now two pixels
    ExpectNear(rect.rect().size, {640, 360});
    // The corner button keeps its place on the screen and doubles.
    ExpectNear(glm::vec2(button.GetWorldCorners()[2]), {1280 - 40, 20 * 2 + 100});

    world.System<Screen>().SetSurfaceSize(1000, 500);
    // Takes up the new surface size at once, without a world step. The scale factor stays 2, so
    // corner 3, the lower right, keeps its margin of 40 pixels.
    canvas.SyncToScreen();
    ExpectNear(glm::vec2(button.GetWorldCorners()[3]), {1000 - 40, 40});
}

// A canvas laid out for a 720-pixel short side grows with the display's density and shrinks
// to fit a smaller screen, whichever holds it tighter.
TEST(UiRectTransform, ACanvasScaledWithTheScreenFollowsDensityAndFitsSmallScreens) {
    struct Case {
        glm::ivec2 screen;
        float dpi;
        float scale;
    };
    // The expected scale is the smaller of short side / 720 and the density, dpi / 96 held between
    // 1 and kLargestDensity. For 1920 by 1080 at 96 dpi that is the smaller of 1.5 and 1, so 1; at
    // 72 dpi the density does not drop below 1.
    const Case cases[] = {
        {{1280, 720}, 96.f, 1.f},  {{720, 1280}, 96.f, 1.f},
        {{640, 360}, 96.f, 0.5f},  {{2560, 1440}, 192.f, 2.f},
        {{1280, 720}, 192.f, 1.f}, {{1920, 1080}, 96.f, 1.f},
        {{1920, 1080}, 72.f, 1.f}, {{8000, 8000}, 960.f, Screen::kLargestDensity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " at " +
                     std::to_string(c.dpi));
        // Each case gets its own world, so no screen size or density carries over from the one
        // before.
        World world;
        Screen& screen = world.System<Screen>();
        screen.SetSurfaceSize(c.screen.x, c.screen.y);
        screen.SetDpi(c.dpi);
        GameObject& root = world.CreateObject<RectTransform>("Canvas");
        Canvas& canvas = root.AddComponent<Canvas>();
        canvas.ScaleWithScreen(720.f);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale);
        // The layout's units cover the whole screen at that scale.
        ExpectNear(static_cast<RectTransform&>(root.transform()).rect().size,
                   glm::vec2(c.screen) / c.scale);
    }
}

TEST(UiRectTransform, ScreenPointsMapIntoRectanglesOnOverlayAndCameraCanvases) {
    World world;
    GameObject& cameraObject = world.CreateObject("camera");
    cameraObject.transform().SetPosition({5, 8, -3});
    cameraObject.transform().SetEulerAngles({20, 40, 0});
    Camera& camera = cameraObject.AddComponent<Camera>();

    // The same ring and the same expected pixels serve both kinds of canvas; only the event camera
    // differs, and it is null for the overlay.
    for (bool withCamera : {false, true}) {
        SCOPED_TRACE(withCamera ? "camera canvas" : "overlay");
        GameObject& root = world.CreateObject<RectTransform>("Canvas");
        Canvas& canvas = root.AddComponent<Canvas>();
        if (withCamera) {
            canvas.SetWorldCamera(camera);
            canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
            canvas.SetPlaneDistance(10.f);
        }
        RectTransform& ring = MakeRect(world, "ring", &root.transform());
        ring.SetAnchors({0, 0}, {0, 0});
        ring.SetSizeDelta({200, 200});
        ring.SetAnchoredPosition({300, 200});  // centre at pixel (300, 200)
        const Camera* eventCamera = canvas.eventCamera();
        ASSERT_EQ(eventCamera != nullptr, withCamera);

        ExpectNear(WorldToScreenPoint(eventCamera, ring.position()), {300, 200}, 1e-2f);
        const std::optional<glm::vec2> local =
            ScreenPointToLocalPointInRectangle(ring, {350, 180}, eventCamera);
        // The local point is measured from the ring's centre: 350 - 300 and 180 - 200 give {50,
        // -20}.
        ASSERT_TRUE(local.has_value());
        ExpectNear(*local, {50, -20}, 1e-2f);
        // The ring covers 200 to 400 across and 100 to 300 up. The points lie one or two pixels
        // from its edges, close enough to catch a wrong size but clear of rounding through the
        // camera.
        EXPECT_TRUE(RectangleContainsScreenPoint(ring, {201, 101}, eventCamera));
        EXPECT_TRUE(RectangleContainsScreenPoint(ring, {399, 299}, eventCamera));
        EXPECT_FALSE(RectangleContainsScreenPoint(ring, {402, 200}, eventCamera));
        EXPECT_FALSE(RectangleContainsScreenPoint(ring, {300, 98}, eventCamera));
        world.DestroyImmediate(root);
    }

    // A world rectangle behind the camera cannot be hit.
    GameObject& sign = world.CreateObject<RectTransform>("sign");
    // The sign lies five units behind the camera and parallel to its view, so the line through the
    // middle of the screen would meet its plane only at a negative distance, which must not count
    // as a hit.
    sign.transform().SetPosition(cameraObject.transform().position() -
                                 cameraObject.transform().forward() * 5.f);
    sign.transform().SetRotation(cameraObject.transform().rotation());
    auto& signRect = static_cast<RectTransform&>(sign.transform());
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(signRect, {640, 360}, &camera).has_value());
}

}  // namespace
}  // namespace hexisle
