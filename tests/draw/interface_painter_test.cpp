// The painter's look of a held button: darker and a little smaller, with what it holds, only
// while it is held.
#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "draw/interface/interface_painter.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {
namespace {

// Paints a one-button interface into a bare ImGui draw list, with no window, and compares the
// vertices before, during and after a press. The fixture prepares the font atlas, the shared draw
// data and the objects. Each Paint call draws the world as it stands then and boils the vertex
// buffer down to bounds, a peak red value and a caption position. The test pushes a pointer event,
// steps the world and then paints, in that order, because the button takes its state from the
// step.
constexpr float kFrame = 1.f / 60.f;

struct Painted {
    // The bounds start inside out, so the first vertex replaces both corners. If nothing is drawn
    // they stay that way.
    glm::vec2 lo{1e9f};
    glm::vec2 hi{-1e9f};
    int brightest = 0;  // the highest red channel of any vertex
    glm::vec2 captionAt{0.f};
};

class PressedButton : public ::testing::Test {
  protected:
    PressedButton() : context(ImGui::CreateContext()) {
        // Building the atlas adds ImGui's default font when none was added, so Fonts[0] exists for
        // the lines below.
        ImGui::GetIO().Fonts->Build();
        shared.SetCircleTessellationMaxError(0.3f);
        shared.Font = ImGui::GetIO().Fonts->Fonts[0];
        shared.FontSize = shared.Font->FontSize;
        GameObject& root = world.CreateObject<RectTransform>("Canvas");
        root.AddComponent<Canvas>();
        GameObject& object = world.CreateObject<RectTransform>("Button", &root.transform());
        auto& rect = static_cast<RectTransform&>(object.transform());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        // With its lower corner at {100, 100}, this size puts the middle at {200, 150}, the point
        // the test presses.
        rect.SetSizeDelta({200, 100});
        rect.SetAnchoredPosition({100, 100});
        object.AddComponent<Image>().SetColor(Colors::kWhite);
        button = &object.AddComponent<Button>();
        GameObject& label = world.CreateObject<RectTransform>("Label", &object.transform());
        auto& labelRect = static_cast<RectTransform&>(label.transform());
        labelRect.SetAnchors({0, 0}, {1, 1});
        labelRect.SetSizeDelta(glm::vec2(0.f));
        label.AddComponent<Text>("Buy").SetColor(Colors::kBlack);
    }
    ~PressedButton() override { ImGui::DestroyContext(context); }

    Painted Paint() {
        ImDrawList list(&shared);
        // A bare draw list has no command to write into until it is reset, and the clip rectangle
        // and font texture pushed next become the state of what the painter adds.
        list._ResetForNewFrame();
        list.PushClipRectFullScreen();
        list.PushTextureID(ImGui::GetIO().Fonts->TexID);
        InterfacePainter painter(ImGui::GetIO().Fonts->Fonts[0]);
        painter.Paint(world, ScreenMapping{}, list);
        Painted out;
        for (const ImDrawVert& v : list.VtxBuffer) {
            out.lo = glm::min(out.lo, glm::vec2(v.pos.x, v.pos.y));
            out.hi = glm::max(out.hi, glm::vec2(v.pos.x, v.pos.y));
            // In ImGui's default packing the low byte of a colour is red. The button is white and
            // its caption black, so the peak follows the button's shade.
            out.brightest = std::max(out.brightest, static_cast<int>(v.col & 0xFF));
        }
        if (!painter.drawnTexts().empty())
            out.captionAt = painter.drawnTexts().front().box.lo;
        return out;
    }

    ImGuiContext* context;
    ImDrawListSharedData shared;
    World world;
    Button* button = nullptr;
};

TEST_F(PressedButton, DrawsDarkerAndSmallerAboutItsMiddleOnlyWhileHeld) {
    const Painted idle = Paint();
    world.System<EventSystem>().PushPointerDown(0, {200, 150});
    world.Step(kFrame);
    ASSERT_TRUE(button->pressed());
    const Painted held = Paint();
    EXPECT_LT(held.brightest, idle.brightest) << "no darker while held";
    EXPECT_GT(held.lo.x, idle.lo.x);
    EXPECT_LT(held.hi.x, idle.hi.x);
    // Comparing midpoints catches a button that shrinks towards a corner, which the two checks
    // above would let through if both edges moved inwards by different amounts.
    EXPECT_NEAR((held.lo.x + held.hi.x) * 0.5f, (idle.lo.x + idle.hi.x) * 0.5f, 0.5f)
        << "it shrinks about its middle";
    EXPECT_NE(held.captionAt, idle.captionAt) << "the caption does not move with its button";

    world.System<EventSystem>().PushPointerUp(0, {200, 150});
    world.Step(kFrame);
    const Painted released = Paint();
    // Exact equality after a single step means the held look must end at once, with no easing back
    // and no rounding left behind.
    EXPECT_EQ(released.brightest, idle.brightest);
    EXPECT_EQ(released.lo, idle.lo);
    EXPECT_EQ(released.hi, idle.hi);
}

}  // namespace
}  // namespace hexisle
