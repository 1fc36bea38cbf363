// The worker figure at each kind of generator plays that kind's work, and its building breathes;
// the worker mines with the work of the kind it mines at.
#include "content/worker_figure.hpp"

#include <string_view>

#include <gtest/gtest.h>

#include "content/scene_rig.hpp"
#include "content/small_island.hpp"
#include "platform/animation/animator.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Runs the animation twice over, once on a bare figure and once on the worker of a full scene. The
// first test wires a figure and a building together by hand for one kind at a time, steps the
// world once and reads the animator's state and the building's scale. The second keeps one scene
// throughout and switches the worker's bool parameters on and off, reading the state of a single
// animator layer.
TEST(WorkerFigure, EachGeneratorKindPlaysItsWorkAndTheBuildingBreathes) {
    const struct {
        HexType kind;
        std::string_view state;
    } cases[] = {{HexType::State_Farm, "Farm"},       {HexType::State_Wood, "Lumber"},
                 {HexType::State_Seafood, "Fishing"}, {HexType::State_Mines, "Mine"},
                 {HexType::State_Gold, "Mine"},       {HexType::State_Oil, "Oil"}};
    for (const auto& [kind, state] : cases) {
        // A new world for each kind, so no state or scale carries over from the case before.
        World world;
        GameObject* building = nullptr;
        GameObject* figure = nullptr;
        {
            const World::CreationBatch batch(world);
            building = &world.CreateObject("Visual");
            figure = &world.CreateObject("WorkerFigure");
            AddWorkerFigureAnimation(*figure, kind, building->transform());
        }
        world.Step(0.3f);
        EXPECT_EQ(figure->GetComponent<Animator>()->currentState(), state)
            << static_cast<int>(kind);
        EXPECT_GT(building->transform().localScale().y, 1.f);
    }
}

TEST(WorkerFigure, TheWorkerMinesWithTheWorkOfTheKindItsParameterNames) {
    content_test::SceneRig rig(content_test::SmallIsland());
    rig.StartUp();
    Animator& animator = *rig.worker().GetComponent<Animator>();
    const int layer = animator.GetLayerIndex("Mining");
    // The loop reads its states by this index, so the test stops here if the layer is not found
    // past index 0.
    ASSERT_GT(layer, 0);
    const struct {
        const char* parameter;
        std::string_view state;
    } cases[] = {{"MineFarm", "Farm"},  {"MineWood", "Lumber"}, {"MineSeafood", "Fishing"},
                 {"MineMines", "Mine"}, {"MineGold", "Mine"},   {"MineOil", "Oil"}};
    for (const auto& [parameter, state] : cases) {
        animator.SetBool(parameter, true);
        rig.Frames(1);
        EXPECT_EQ(animator.currentState(layer), state) << parameter;
        // Back to "Mining" between cases: MineMines and MineGold both expect "Mine", so the second
        // would pass on a state left over from the first.
        animator.SetBool(parameter, false);
        rig.Frames(1);
        EXPECT_EQ(animator.currentState(layer), "Mining") << "none set: " << parameter;
    }
}

}  // namespace
}  // namespace hexisle
