// Tests of tap paths: same-named siblings told apart, plain paths as the engine finds them, and
// nothing found for hidden objects or malformed indices.
#include "app/control_paths.hpp"

#include <gtest/gtest.h>

#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Panel/Cells/{Cell, Cell, Cell} with a Buy under each, and a second root named Panel.
struct Cells : testing::Test {
    Cells() {
        GameObject& cells = world.CreateObject("Cells", &panel.transform());
        for (GameObject*& made : cell)
            made = &world.CreateObject("Cell", &cells.transform());
        for (GameObject* each : cell)
            buy.push_back(&world.CreateObject("Buy", &each->transform()));
    }
    World world;
    GameObject& panel = world.CreateObject("Panel");
    GameObject* cell[3] = {};
    std::vector<GameObject*> buy;
    GameObject& secondPanel = world.CreateObject("Panel");
};

TEST_F(Cells, EachObjectsPathLeadsBackToIt) {
    EXPECT_EQ(TapPath(*buy[0]), "Panel/Cells/Cell/Buy") << "the first keeps its plain path";
    EXPECT_EQ(TapPath(*buy[2]), "Panel/Cells/Cell[2]/Buy");
    EXPECT_EQ(TapPath(secondPanel), "Panel[1]");
    for (GameObject* object : {buy[0], buy[1], buy[2], cell[1], &secondPanel})
        EXPECT_EQ(FindByTapPath(world, TapPath(*object)), object) << TapPath(*object);
    EXPECT_EQ(FindByTapPath(world, "Panel/Cells/Cell[0]/Buy"), buy[0]);
    GameObject& bracketed = world.CreateObject("Cell[1]", &cell[0]->transform());
    EXPECT_EQ(FindByTapPath(world, "Panel/Cells/Cell/Cell[1]"), &bracketed) << "its own name";
}

TEST_F(Cells, HiddenUnknownOrMalformedPathsFindNothing) {
    cell[1]->SetActive(false);
    for (const char* path :
         {"Panel/Cells/Cell[1]/Buy", "Panel/Cells/Cell[3]/Buy", "Panel/Cells/Cell[]/Buy",
          "Panel/Cells/Cell[-1]/Buy", "Panel/Cells/Cell[1x]/Buy", "Panel/Cells/[1]/Buy", "Panel[2]",
          "Panel/Cells/Cell[2]/Sell"})
        EXPECT_EQ(FindByTapPath(world, path), nullptr) << path;
    EXPECT_EQ(FindByTapPath(world, "Panel/Cells/Cell[2]/Buy"), buy[2]) << "counted among all";
}

}  // namespace
}  // namespace hexisle
