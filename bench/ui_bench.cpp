// Interface costs per frame: routing a press over a busy canvas, and a frame of canvas placement
// and layout with the store's cells and the resource tabs on screen.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {
namespace {

RectTransform& MakeRect(World& world, const std::string& name, Transform& parent,
                        glm::vec2 lowerLeft, glm::vec2 size) {
    auto& rect =
        static_cast<RectTransform&>(world.CreateObject<RectTransform>(name, &parent).transform());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(lowerLeft);
    return rect;
}

// A canvas of `count` buttons (each with an icon and a label) in a grid over a full-screen
// drag area: far busier than any screen of the game.
Canvas& BuildBusyCanvas(World& world, int count) {
    GameObject& root = world.CreateObject<RectTransform>("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    MakeRect(world, "joystick", root.transform(), {0, 0}, {1280, 720})
        .gameObject()
        .AddComponent<Image>();
    for (int i = 0; i < count; ++i) {
        const glm::vec2 at{float(i % 20) * 64.f, float(i / 20) * 40.f};
        RectTransform& cell =
            MakeRect(world, "cell" + std::to_string(i), root.transform(), at, {60, 36});
        cell.gameObject().AddComponent<Image>();
        cell.gameObject().AddComponent<Button>().AddListener([] {});
        MakeRect(world, "icon", cell, {2, 2}, {32, 32}).gameObject().AddComponent<Image>();
        MakeRect(world, "label", cell, {34, 2}, {24, 32}).gameObject().AddComponent<Text>("99");
    }
    return canvas;
}

// Target: a press routed over 300 buttons (900 rectangles) in 250 us or less.
void BM_UiRoutePressOverBusyCanvas(benchmark::State& state) {
    World world;
    BuildBusyCanvas(world, static_cast<int>(state.range(0)));
    EventSystem& events = world.System<EventSystem>();
    world.Step(1.f / 60.f);
    for (auto _ : state)
        benchmark::DoNotOptimize(events.FindReceiver({10, 10}));
}
BENCHMARK(BM_UiRoutePressOverBusyCanvas)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

// Target: a frame with a tap and a drag on a 300-button canvas in 1 ms or less.
void BM_UiFrameWithTapAndDrag(benchmark::State& state) {
    World world;
    BuildBusyCanvas(world, 300);
    EventSystem& events = world.System<EventSystem>();
    for (auto _ : state) {
        events.PushPointerDown(0, {10, 10});
        events.PushPointerUp(0, {10, 10});
        events.PushPointerDown(1, {900, 700});
        events.PushPointerMove(1, {920, 690});
        events.PushPointerUp(1, {920, 690});
        world.Step(1.f / 60.f);
    }
}
BENCHMARK(BM_UiFrameWithTapAndDrag)->Unit(benchmark::kMicrosecond);

// Target: 20 layout groups of 10 cells rebuilt in a frame in 0.1 ms or less.
void BM_UiLayoutFrame(benchmark::State& state) {
    World world;
    GameObject& root = world.CreateObject<RectTransform>("Canvas");
    root.AddComponent<Canvas>();
    for (int g = 0; g < 20; ++g) {
        RectTransform& group = MakeRect(world, "group" + std::to_string(g), root.transform(),
                                        {0, float(g) * 36.f}, {1280, 36});
        for (int i = 0; i < 10; ++i)
            MakeRect(world, "cell", group, {0, 0}, {100, 32});
        group.gameObject().AddComponent<LayoutGroup>().SetSpacing(4);
    }
    for (auto _ : state)
        world.Step(1.f / 60.f);
}
BENCHMARK(BM_UiLayoutFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexisle
