// Physics of a hex island as the hex world builds it: four colliders a tile on the hex layers, the
// first step after all of them register, and a step after every neighbour trigger is re-armed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/hex_prism_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"
#include "world/hex_collision_layers.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle {
namespace {

// Builds a square island in which each hex object carries four child colliders, then times physics
// steps over it. TiledIsland's constructor only creates objects and runs no step, which lets one
// benchmark time the very first step and the other run it beforehand as preparation. The neighbour
// triggers are kept in a list for re-arming, and their enter callbacks add to the island's shared
// count.
constexpr float kCellSize = 1.f;
constexpr float kStep = 0.02f;

// Sits on the neighbour triggers alone, so enters leaves out whatever the purchase triggers meet.
// The count lives in TiledIsland, which therefore must not be moved.
class EnterCounter : public Component {
  public:
    explicit EnterCounter(long& count) : count_(count) {}
    void OnTriggerEnter(Collider&) override { ++count_; }

  private:
    long& count_;
};

HexPrismCollider& AddPrism(GameObject& object, int layer, float radius, float height,
                           glm::vec3 center, bool trigger) {
    // The layer is set before the collider is added, so the collider never exists on the object's
    // default layer.
    object.SetLayer(layer);
    auto& prism = object.AddComponent<HexPrismCollider>();
    prism.SetTrigger(trigger);
    prism.SetCircumradius(radius);
    prism.SetHeight(height);
    prism.SetCenter(center);
    return prism;
}

struct TiledIsland {
    World world;
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    std::vector<GameObject*> neighbourTriggers;
    long enters = 0;

    explicit TiledIsland(int side) {
        // The layer set-up comes before any collider exists, so all of them are created under the
        // same rules.
        HexCollisionLayers::SetUp(physics.layers());
        // One layout serves all the hexes because they share kCellSize; the centres below must use
        // the same size to match the radii.
        const HexColliderLayout layout = HexColliderLayout::ForCellSize(kCellSize);
        for (int r = 0; r < side; ++r) {
            for (int q = 0; q < side; ++q) {
                GameObject& hex = world.CreateObject("Hex");
                hex.transform().SetPosition(HexCellCentre(q, r, kCellSize));
                AddPrism(world.CreateObject("Wall", &hex.transform()), HexCollisionLayers::kWall,
                         layout.wallRadius, layout.wallHeight, layout.wallCenter, false);
                AddPrism(world.CreateObject("Ground", &hex.transform()),
                         HexCollisionLayers::kGround, layout.groundRadius, layout.groundHeight,
                         layout.groundCenter, false);
                AddPrism(world.CreateObject("PurchaseTrigger", &hex.transform()),
                         HexCollisionLayers::kPurchase, layout.purchaseRadius,
                         layout.purchaseHeight, layout.purchaseCenter, true);
                GameObject& reach = world.CreateObject("NeighbourTrigger", &hex.transform());
                reach.SetLayer(HexCollisionLayers::kNeighbours);
                auto& sphere = reach.AddComponent<SphereCollider>();
                sphere.SetTrigger(true);
                sphere.SetRadius(layout.neighbourRadius);
                sphere.SetCenter(layout.neighbourCenter);
                reach.AddComponent<EnterCounter>(enters);
                // The world owns the objects; these pointers serve as long as the island lives and
                // none of the triggers is destroyed.
                neighbourTriggers.push_back(&reach);
            }
        }
    }
};

// Target: a 100 x 100 island's first step in 20 ms or less.
void BM_PhysicsTiledIslandFirstStep(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    long enters = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh island for each iteration, since only an island's first step finds all its pairs
        // from nothing. A side of 100 means 10,000 hexes and 40,000 colliders.
        auto island = std::make_unique<TiledIsland>(side);
        state.ResumeTiming();
        island->physics.FixedStep(kStep);
        state.PauseTiming();
        enters = island->enters;
        // Torn down while the clock is paused, so destroying the objects is not timed. Timing must
        // resume before the iteration ends, because the next one begins by pausing it.
        island.reset();
        state.ResumeTiming();
    }
    state.counters["hexes"] = side * side;
    state.counters["enters"] = static_cast<double>(enters);
}
BENCHMARK(BM_PhysicsTiledIslandFirstStep)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

// Every neighbour trigger switched off and on, then the step that finds its pairs afresh.
void BM_PhysicsTiledIslandReArm(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    TiledIsland island(side);
    // Settles the starting pairs outside the loop, so the first timed pass re-arms triggers that
    // have already been through a step, like later passes.
    island.physics.FixedStep(kStep);
    for (auto _ : state) {
        for (GameObject* trigger : island.neighbourTriggers) {
            // No step runs between off and on, so physics never steps with a trigger left off. The
            // switching is timed along with the step: 20,000 SetActive calls a pass for a side of
            // 100.
            trigger->SetActive(false);
            trigger->SetActive(true);
        }
        island.physics.FixedStep(kStep);
    }
    state.counters["hexes"] = side * side;
    state.counters["pairs"] = static_cast<double>(island.physics.pairCount());
}
BENCHMARK(BM_PhysicsTiledIslandReArm)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexisle
