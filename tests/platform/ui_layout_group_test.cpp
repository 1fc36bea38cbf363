// Layout groups: rows and columns of the active children in order, with padding, spacing and
// alignment, whatever the children's own anchors and pivots.
#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/rect_transform.hpp"

namespace hexisle {
namespace {

// Checks that a layout group sets its active children in a row or column by sibling order, first
// through a direct Rebuild and then through world steps alone. MakeRect supplies sized children,
// and LowerLeft turns each child's local position and own rectangle into a corner that can be
// compared whatever its pivot is. Expected corners are worked out by hand from the group's centred
// rectangle, its padding and the children's sizes.
RectTransform& MakeRect(World& world, const std::string& name, Transform* parent, glm::vec2 size) {
    auto& rect =
        static_cast<RectTransform&>(world.CreateObject<RectTransform>(name, parent).transform());
    rect.SetSizeDelta(size);
    return rect;
}

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// The child's lower-left corner in the group's space, where the group spans -150..150, -100..100.
glm::vec2 LowerLeft(const RectTransform& child) {
    return glm::vec2(child.localPosition()) + child.rect().min();
}

TEST(UiLayoutGroup, PlacesActiveChildrenInOrderWithPaddingSpacingAndAlignment) {
    struct Case {
        const char* name;
        LayoutAxis axis;
        TextAnchor alignment;
        glm::vec2 first, second;  // expected lower-left corners of the two active children
    };
    // Children are 40x20 and 60x30, spacing 10; padding left 5, right 15, top 20, bottom 10, so
    // the content area spans x -145..135 and y -90..80.
    const Case cases[] = {
        {"row, upper left", LayoutAxis::Horizontal, TextAnchor::UpperLeft, {-145, 60}, {-95, 50}},
        {"row, middle centre",
         LayoutAxis::Horizontal,
         TextAnchor::MiddleCenter,
         {-60, -15},
         {-10, -20}},
        {"row, lower right", LayoutAxis::Horizontal, TextAnchor::LowerRight, {25, -90}, {75, -90}},
        {"column, upper left", LayoutAxis::Vertical, TextAnchor::UpperLeft, {-145, 60}, {-145, 20}},
        {"column, middle right", LayoutAxis::Vertical, TextAnchor::MiddleRight, {95, 5}, {75, -35}},
        {"column, lower centre",
         LayoutAxis::Vertical,
         TextAnchor::LowerCenter,
         {-25, -50},
         {-35, -90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& groupObject = world.CreateObject<RectTransform>("cells");
        auto& group = static_cast<RectTransform&>(groupObject.transform());
        group.SetSizeDelta({300, 200});
        RectTransform& first = MakeRect(world, "inventory", &group, {40, 20});
        first.SetAnchors({1, 1}, {1, 1});  // own anchors and pivot must not matter
        first.SetPivot({0.2f, 0.9f});
        // An inactive child of 500x500 sits between the two others; if it took a place or a
        // spacing, the second child's corner would be far off.
        MakeRect(world, "hidden", &group, {500, 500}).gameObject().SetActive(false);
        RectTransform& second = MakeRect(world, "speed", &group, {60, 30});

        auto& layout = groupObject.AddComponent<LayoutGroup>(c.axis);
        layout.SetSpacing(10);
        layout.SetPadding({5, 15, 20, 10});
        layout.SetChildAlignment(c.alignment);
        // Rebuild places the children at once, so the corners can be read without a world step.
        layout.Rebuild();
        ExpectNear(LowerLeft(first), c.first);
        ExpectNear(LowerLeft(second), c.second);
    }
}

TEST(UiLayoutGroup, FollowsChildrenAddedOrShownLater) {
    World world;
    GameObject& groupObject = world.CreateObject<RectTransform>("cells");
    static_cast<RectTransform&>(groupObject.transform()).SetSizeDelta({300, 100});
    auto& layout = groupObject.AddComponent<LayoutGroup>(LayoutAxis::Horizontal);
    layout.SetSpacing(4);
    RectTransform& a = MakeRect(world, "a", &groupObject.transform(), {50, 100});
    // Rebuild is not called in this test: the step has to pick up the new child, the new order and
    // the hiding.
    world.Step(0.02f);
    EXPECT_EQ(LowerLeft(a).x, -150.f);

    RectTransform& b = MakeRect(world, "b", &groupObject.transform(), {50, 100});
    // Moving b to the front makes it take the left edge and pushes a to -150 + 50 + 4 = -96.
    b.SetSiblingIndex(0);
    world.Step(0.02f);
    EXPECT_EQ(LowerLeft(b).x, -150.f);
    EXPECT_EQ(LowerLeft(a).x, -96.f);

    b.gameObject().SetActive(false);
    world.Step(0.02f);
    EXPECT_EQ(LowerLeft(a).x, -150.f);
    EXPECT_EQ(LowerLeft(b).x, -150.f) << "a hidden child keeps its last place";

    // The capture has to exist before the component is added, since the message is logged while
    // adding; Rebuild then throws on such an object.
    LogCapture log;
    LayoutGroup& misplaced = world.CreateObject("plain").AddComponent<LayoutGroup>();
    EXPECT_TRUE(log.Contains("needs an object made with a RectTransform: plain"));
    EXPECT_THROW(misplaced.Rebuild(), std::logic_error);
}

}  // namespace
}  // namespace hexisle
