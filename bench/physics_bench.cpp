// One physics step of an island: hex tiles that stay put and workers' triggers that move, at
// several island sizes, and the same layout on Box2D sensors for comparison.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/hex_prism_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"

#ifdef HEXISLE_BENCH_BOX2D
#include <box2d/box2d.h>
#endif

namespace hexisle {
namespace {

// Measures the cost of moving trigger spheres over a fixed field of hex tiles, one physics step
// per benchmark iteration. Layout is the shared input: it yields tile centres and, for a mover and
// step number, a position that depends on nothing else, so both engines replay the same motion.
// Each scene builds its bodies and runs one step in its constructor, then its Step method places
// the movers for the next step number before stepping the engine. Enter and exit reports add up in
// a counter that the benchmarks read before and after the timed loop.
constexpr int kMovers = 200;
constexpr float kHexSize = 1.f;
constexpr float kMoverRadius = 0.4f;
constexpr float kStep = 0.02f;

// Tiles of a pointy-top hex grid filling a square-ish patch, and movers sweeping across it at
// about 4 units per second, so every mover enters and leaves tiles every few steps.
struct Layout {
    std::vector<glm::vec2> tiles;
    float width = 0.f;
    float depth = 0.f;

    // Needs at least one tile, since the column count is a divisor here and the extents are
    // divisors in MoverAt. For 1000 tiles, the root 31.6 rounds up to 32 columns, giving 31 full
    // rows and 8 tiles in a last one.
    explicit Layout(int tileCount) {
        const int columns = static_cast<int>(std::ceil(std::sqrt(tileCount)));
        for (int i = 0; i < tileCount; ++i) {
            const int row = i / columns, column = i % columns;
            // Odd rows shift by half a tile so the hexes interlock. With 32 columns, tile 33 is
            // row 1, column 1, and lands at x = 1.5 * 1.732 = 2.598, z = 1.5.
            tiles.push_back(
                {kHexSize * kSqrt3 * (column + 0.5f * (row % 2)), kHexSize * 1.5f * row});
        }
        width = kHexSize * kSqrt3 * columns;
        // The float division keeps a partly filled last row in proportion: 1000 tiles give 1.5 *
        // 31.25 = 46.875.
        depth = kHexSize * 1.5f * (static_cast<float>(tileCount) / columns);
    }

    [[nodiscard]] glm::vec2 MoverAt(int mover, int step) const {
        const float t = static_cast<float>(step) * kStep;
        const float phase = static_cast<float>(mover) * 2.399963f;  // golden angle spreads them
        // Dividing by the extent cancels the amplitude, so speed doesn't grow with the island: 0.5
        // * width * 0.9 * 2 * 4 / width peaks at 3.6 units per second on each axis, or 0.072 per
        // step.
        const float speedX = 4.f / width, speedZ = 4.f / depth;
        // The 0.9 factor keeps movers between 5% and 95% of each extent, so they turn back before
        // the edge.
        return {0.5f * width * (1.f + 0.9f * std::sin(speedX * t * 2.f + phase)),
                0.5f * depth * (1.f + 0.9f * std::cos(speedZ * t * 2.f + phase * 1.7f))};
    }
};

// Sits on movers only, all sharing one total. A mover leaving one tile for another adds two, one
// for the exit and one for the enter.
class ReportCounter : public Component {
  public:
    explicit ReportCounter(long& count) : count_(count) {}
    void OnTriggerEnter(Collider&) override { ++count_; }
    void OnTriggerExit(Collider&) override { ++count_; }

  private:
    // Refers to the scene's own total, so the scene must stay at the same address while its
    // components live.
    long& count_;
};

struct HexisleScene {
    World world;
    // Initialised from world, so it must stay declared after it.
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    std::vector<Transform*> movers;
    long reports = 0;
    int step = 0;

    explicit HexisleScene(const Layout& layout) {
        physics.SetCellSize(2.f * kHexSize);
        for (const glm::vec2 tile : layout.tiles) {
            GameObject& object = world.CreateObject("tile");
            // The tile centre lies 0.1 below the movers' plane, well within their 0.4 radius, so
            // height never keeps a mover off the tile it is over.
            object.transform().SetPosition({tile.x, -0.1f, tile.y});
            auto& prism = object.AddComponent<HexPrismCollider>();
            prism.SetCircumradius(kHexSize);
            prism.SetHeight(0.2f);
        }
        for (int i = 0; i < kMovers; ++i) {
            GameObject& object = world.CreateObject("mover");
            const glm::vec2 at = layout.MoverAt(i, 0);
            object.transform().SetPosition({at.x, 0.f, at.y});
            object.AddComponent<Rigidbody>();
            auto& sphere = object.AddComponent<SphereCollider>();
            sphere.SetRadius(kMoverRadius);
            sphere.SetTrigger(true);
            object.AddComponent<ReportCounter>(reports);
            movers.push_back(&object.transform());
        }
        physics.FixedStep(kStep);  // the first contacts of a freshly built scene
    }

    void Step(const Layout& layout) {
        // Advances first because the constructor already used step 0 for the starting positions.
        ++step;
        for (int i = 0; i < kMovers; ++i) {
            const glm::vec2 at = layout.MoverAt(i, step);
            movers[i]->SetPosition({at.x, 0.f, at.y});
        }
        physics.FixedStep(kStep);
    }
};

// Target: 10,000 tiles and 200 movers in 1 ms or less per step; flat across island sizes.
void BM_PhysicsStep(benchmark::State& state) {
    const Layout layout(static_cast<int>(state.range(0)));
    HexisleScene scene(layout);
    // Read after the constructor's step, so the burst of first contacts stays out of the average.
    const long reportsBefore = scene.reports;
    for (auto _ : state)
        scene.Step(layout);
    // A snapshot after the last step, not an average over the run.
    state.counters["pairs"] = static_cast<double>(scene.physics.pairCount());
    state.counters["reports_per_step"] = benchmark::Counter(
        static_cast<double>(scene.reports - reportsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMicrosecond);

#ifdef HEXISLE_BENCH_BOX2D

// Box2D calls the listener once per contact, and every body here has one fixture, so a mover and
// tile meeting counts once, as with ReportCounter.
class Box2DCounter : public b2ContactListener {
  public:
    void BeginContact(b2Contact*) override { ++reports; }
    void EndContact(b2Contact*) override { ++reports; }
    long reports = 0;
};

// Box2D pairs sensors only with dynamic bodies, so the movers are dynamic, awake, gravity-free.
struct Box2DScene {
    b2World world{b2Vec2(0.f, 0.f)};
    Box2DCounter counter;
    std::vector<b2Body*> movers;
    int step = 0;

    explicit Box2DScene(const Layout& layout) {
        // Set before the first step so the initial contacts are reported too. The world keeps only
        // a pointer, hence the counter being a member beside it.
        world.SetContactListener(&counter);
        b2Vec2 corners[6];
        for (int k = 0; k < 6; ++k) {
            // Starting at 90 degrees puts a corner at the top, (0, 1), then (-0.866, 0.5),
            // matching the pointy-top spacing of Layout.
            const float angle = glm::radians(90.f + 60.f * static_cast<float>(k));
            corners[k].Set(kHexSize * std::cos(angle), kHexSize * std::sin(angle));
        }
        b2PolygonShape hexagon;
        hexagon.Set(corners, 6);
        for (const glm::vec2 tile : layout.tiles) {
            b2BodyDef def;
            def.position.Set(tile.x, tile.y);
            // CreateFixture clones the shape, so one hexagon serves all tiles. The body definition
            // defaults to static, so the zero density doesn't matter.
            world.CreateBody(&def)->CreateFixture(&hexagon, 0.f);
        }
        b2CircleShape circle;
        circle.m_radius = kMoverRadius;
        for (int i = 0; i < kMovers; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            // Box2D skips contact updates when neither body is awake, and the tiles are static, so
            // a sleeping mover would stop reporting.
            def.allowSleep = false;
            def.gravityScale = 0.f;
            const glm::vec2 at = layout.MoverAt(i, 0);
            def.position.Set(at.x, at.y);
            b2Body* body = world.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.shape = &circle;
            // Sensors report contacts without a collision response, so nothing pushes a mover off
            // its set path.
            fixture.isSensor = true;
            fixture.density = 1.f;
            body->CreateFixture(&fixture);
            movers.push_back(body);
        }
        // Sensor contacts never reach the solver, so the 8 velocity and 3 position iterations have
        // no contacts to work on.
        world.Step(kStep, 8, 3);
    }

    void Step(const Layout& layout) {
        ++step;
        for (int i = 0; i < kMovers; ++i) {
            const glm::vec2 at = layout.MoverAt(i, step);
            movers[i]->SetTransform(b2Vec2(at.x, at.y), 0.f);
        }
        world.Step(kStep, 8, 3);
    }
};

void BM_Box2DSensorStep(benchmark::State& state) {
    const Layout layout(static_cast<int>(state.range(0)));
    Box2DScene scene(layout);
    const long reportsBefore = scene.counter.reports;
    for (auto _ : state)
        scene.Step(layout);
    // Includes contacts whose bounding boxes overlap without the shapes touching, so it can exceed
    // the number of real overlaps.
    state.counters["pairs"] = static_cast<double>(scene.world.GetContactCount());
    state.counters["reports_per_step"] =
        benchmark::Counter(static_cast<double>(scene.counter.reports - reportsBefore),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Box2DSensorStep)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMicrosecond);

// Both engines stepped in turn on one layout; target: Box2D takes at least twice as long.
void BM_PhysicsVsBox2D(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Layout layout(static_cast<int>(state.range(0)));
    HexisleScene ours(layout);
    Box2DScene theirs(layout);
    Clock::duration oursTime{}, theirsTime{};
    for (auto _ : state) {
        // Three clock readings split each iteration between the engines. The benchmark's own
        // reported time covers both together.
        const auto start = Clock::now();
        ours.Step(layout);
        const auto middle = Clock::now();
        theirs.Step(layout);
        oursTime += middle - start;
        theirsTime += Clock::now() - middle;
    }
    const double steps = static_cast<double>(state.iterations());
    const auto micros = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / steps;
    };
    state.counters["hexisle_us"] = micros(oursTime);
    state.counters["box2d_us"] = micros(theirsTime);
    // The step count cancels out, leaving total over total: 900 us against 300 us gives 3, which
    // meets the target of 2.
    state.counters["box2d_over_hexisle"] = micros(theirsTime) / micros(oursTime);
}
BENCHMARK(BM_PhysicsVsBox2D)->Arg(10000)->Unit(benchmark::kMicrosecond);

#endif  // HEXISLE_BENCH_BOX2D

}  // namespace
}  // namespace hexisle
