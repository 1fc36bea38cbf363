// The editor's preview: the island built as the game builds it, rebuilt after each edit, with
// the decorations placed by hand in place of the scattered ones.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "content/island_loader.hpp"
#include "editor/edit_control.hpp"
#include "editor_view/preview_world.hpp"
#include "world/hex.hpp"

namespace hexisle {
namespace {

// Opens the default island, sends it edits as JSON requests, and compares the scene the preview
// builds before and after them with the island data. Show is called again once the edits are in,
// and the expected hex count is read afresh from the same island each time. Decorations are
// counted by object name.
int Count(World& world, const std::string& name) {
    int count = 0;
    world.ForEachObject(true,
                        [&](const GameObject& object) { count += object.name() == name ? 1 : 0; });
    return count;
}

TEST(PreviewWorld, RebuildsTheIslandAfterAnEditWithThePlacedDecorationsOnly) {
    const std::filesystem::path folder = std::filesystem::current_path() / "preview_world_test";
    std::filesystem::create_directories(folder);
    EditedIsland island = EditedIsland::Open(DefaultIslandPath());
    EditControl control(island, nullptr);
    PreviewWorld preview(folder / "settings.db");

    preview.Show(island.island());
    EXPECT_EQ(preview.world().FindObjectsOfType<Hex>().size(), island.island()->hexes.size());
    // More than 3 at first, so the exact 2 expected after the edits cannot come from scattered
    // decorations left standing.
    const int scattered = Count(preview.world(), "Decor");
    EXPECT_GT(scattered, 3);

    // The two create_prop requests account for the 2 decorations expected below; a refused request
    // stops the test here.
    for (const char* request :
         {R"({"cmd":"remove_hex","at":[0,6]})", R"({"cmd":"create_prop","at":[0,0]})",
          R"({"cmd":"create_prop","at":[0,1]})"})
        ASSERT_TRUE(Json::parse(control.Handle(request))["valid"]) << request;
    preview.Show(island.island());
    EXPECT_EQ(preview.world().FindObjectsOfType<Hex>().size(), island.island()->hexes.size());
    EXPECT_EQ(Count(preview.world(), "Decor"), 2);
    EXPECT_EQ(preview.world().clock().timeScale(), 0.f) << "the preview holds its clock";
}

}  // namespace
}  // namespace hexisle
