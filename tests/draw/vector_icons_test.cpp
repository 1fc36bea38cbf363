// The interface's vector icons: one for every resource kind and store upgrade, each inside
// the circle it is given.
#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <vector>

#include "draw/interface/vector_icons.hpp"
#include "world/resource_icon.hpp"

namespace hexisle {
namespace {

class VectorIcons : public ::testing::Test {
  protected:
    VectorIcons() : context(ImGui::CreateContext()), list(&shared) {
        shared.SetCircleTessellationMaxError(0.3f);
    }
    ~VectorIcons() override { ImGui::DestroyContext(context); }

    // Draws `name` alone; its vertices in window points.
    bool Draw(std::string_view name) {
        list._ResetForNewFrame();
        list.PushClipRectFullScreen();
        return DrawVectorIcon(list, name, kCentre, kRadius, 1.f);
    }

    static constexpr glm::vec2 kCentre{100.f, 80.f};
    static constexpr float kRadius = 20.f;
    ImGuiContext* context;
    ImDrawListSharedData shared;
    ImDrawList list;
};

TEST_F(VectorIcons, EveryResourceKindAndUpgradeHasAnIconInsideItsCircle) {
    std::vector<std::string> names;
    for (int i = 0; i < kResourceTypeCount; ++i)
        names.emplace_back(IconNameOf(static_cast<ResourceType>(i)));
    names.emplace_back("backpack");
    names.emplace_back("boots");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Draw(name));
        ASSERT_GT(list.VtxBuffer.Size, 0);
        // Anti-aliased edges reach a point past the shape.
        for (const ImDrawVert& v : list.VtxBuffer)
            EXPECT_LE(glm::distance(glm::vec2(v.pos.x, v.pos.y), kCentre), kRadius * 1.2f + 1.f)
                << v.pos.x << "," << v.pos.y;
    }
}

TEST_F(VectorIcons, AnUnknownNameDrawsNothing) {
    for (const char* name : {"", "wood", "coin_off", "Coin"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Draw(name));
        EXPECT_EQ(list.VtxBuffer.Size, 0);
    }
}

}  // namespace
}  // namespace hexisle
