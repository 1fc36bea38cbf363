// Camera costs: projecting many points to the screen (on-screen checks of labels and pieces)
// and the brain's frame while it blends between two virtual cameras.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/camera/camera.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Target: 10,000 points projected in 1 ms or less.
void BM_CameraWorldToScreen10k(benchmark::State& state) {
    World world;
    GameObject& object = world.CreateObject("camera");
    object.transform().SetPosition({0, 20, -15});
    object.transform().SetEulerAngles({50, 0, 0});
    const Camera& camera = object.AddComponent<Camera>();
    std::vector<glm::vec3> points;
    for (int i = 0; i < 10000; ++i)
        points.push_back({float(i % 100) - 50.f, 0.f, float(i / 100) - 50.f});
    for (auto _ : state)
        for (const glm::vec3& point : points)
            benchmark::DoNotOptimize(camera.WorldToScreenPoint(point));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(BM_CameraWorldToScreen10k)->Unit(benchmark::kMicrosecond);

// Target: a frame of the brain blending, with a followed target, in 5 us or less.
void BM_CameraBrainBlendFrame(benchmark::State& state) {
    World world;
    GameObject& main = world.CreateObject("Main Camera");
    main.SetTag(Camera::kMainCameraTag);
    main.AddComponent<Camera>();
    GameObject& worker = world.CreateObject("worker");
    GameObject& play = world.CreateObject("play");
    auto& follow = play.AddComponent<VirtualCamera>();
    follow.SetFollow(worker.transform());
    follow.SetFollowOffset({0, 15, -10});
    GameObject& region = world.CreateObject("region");
    region.AddComponent<VirtualCamera>();
    world.System<CameraBrain>().SetDefaultBlend(1e9f);  // blend for the whole run
    world.Step(1.f / 60.f);
    play.SetActive(false);
    play.SetActive(true);
    for (auto _ : state)
        world.Step(1.f / 60.f);
    if (!world.System<CameraBrain>().IsBlending())
        state.SkipWithError("the brain stopped blending");
}
BENCHMARK(BM_CameraBrainBlendFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexisle
