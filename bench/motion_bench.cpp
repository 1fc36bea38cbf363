// Per-frame cost of the engine's motion and senses: animators, particle systems, audio voices.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/tone_generator.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Fills a world with one kind of component per benchmark, then times whole calls of World::Step at
// a fixed 60 frames a second. Building the world, and for particles a warm-up, happens before the
// timed loop. The item counts are literals that must match the objects built, since the reported
// rate per animator, particle or voice rests on them.
constexpr float kFrame = 1.f / 60.f;

// Two layers on bools, an event per cycle: what a worker figure carries.
std::shared_ptr<const AnimatorController> FigureController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Figure";
    controller->parameters = {{"Walking", AnimatorParameterType::Bool},
                              {"Mining", AnimatorParameterType::Bool}};
    AnimatorLayer& base = controller->layers.emplace_back();
    base.name = "Base";
    base.states = {AnimatorState("Idle"), AnimatorState("Move"), AnimatorState("Farm")};
    base.transitions = {{"Idle", "Move", {{"Walking", AnimatorConditionMode::If}}},
                        {"Move", "Idle", {{"Walking", AnimatorConditionMode::IfNot}}}};
    // base is not used after this point, so adding a second layer cannot leave that reference
    // dangling.
    AnimatorLayer& top = controller->layers.emplace_back();
    top.name = "Mining";
    top.states = {AnimatorState("Empty"), AnimatorState("Mine", 0.8f)};
    // Index 1 is "Mine"; reordering the states above would move the event to another state.
    top.states[1].events = {{"Strike", 0.5f}};
    top.transitions = {{"Empty", "Mine", {{"Mining", AnimatorConditionMode::If}}},
                       {"Mine", "Empty", {{"Mining", AnimatorConditionMode::IfNot}}}};
    return controller;
}

// Target: 1,000 animators (the worker figures of a large island) step in 0.2 ms or less.
void BM_Animators1000(benchmark::State& state) {
    World world;
    const auto controller = FigureController();
    for (int i = 0; i < 1000; ++i) {
        auto& animator = world.CreateObject("Figure").AddComponent<Animator>(controller);
        // Even indices get true, so 500 of the 1,000 figures have the bool that leads from "Empty"
        // to "Mine".
        animator.SetBool("Mining", i % 2 == 0);
    }
    for (auto _ : state)
        world.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Animators1000)->Unit(benchmark::kMicrosecond);

// Target: 20 effects of 100 live particles each, tested against 4 trigger volumes, in 0.3 ms.
void BM_Particles2000WithTriggers(benchmark::State& state) {
    World world;
    std::vector<SphereCollider*> volumes;
    for (int v = 0; v < 4; ++v) {
        auto& volume = world.CreateObject("Volume").AddComponent<SphereCollider>();
        volume.SetTrigger(true);
        // The volumes stand at x = 0, 3, 6 and 9, along the row of effects, which runs from 0 to
        // 9.5.
        volume.transform().SetPosition({v * 3.f, 2.f, 0.f});
        volumes.push_back(&volume);
    }
    for (int s = 0; s < 20; ++s) {
        ParticleSystemSettings settings;
        settings.startLifetime = 2.f;
        // 50 particles a second, each living 2 seconds, hold 100 alive per effect; 20 effects give
        // the 2,000 items counted below.
        settings.rateOverTime = 50.f;
        settings.startSpeed = 1.f;
        GameObject& effect = world.CreateObject("Effect");
        effect.transform().SetPosition({s * 0.5f, 0.f, 0.f});
        auto& particles = effect.AddComponent<ParticleSystem>(settings);
        // Fixed seeds 1 to 20 make runs repeatable while giving each effect its own.
        particles.SetRandomSeed(static_cast<std::uint32_t>(s + 1));
        for (SphereCollider* volume : volumes)
            particles.AddTrigger(*volume);
    }
    // 180 frames outlast the 2-second lifetime, so particles are dying as well as being born when
    // timing begins.
    for (int i = 0; i < 180; ++i)  // three seconds: the effects are full
        world.Step(kFrame);
    for (auto _ : state)
        world.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Particles2000WithTriggers)->Unit(benchmark::kMicrosecond);

// Target: 128 looping sources advanced in 20 µs.
void BM_AudioVoices128(benchmark::State& state) {
    World world;
    const AudioClip loop = GenerateTone("loop", {.seconds = 1.f});
    for (int i = 0; i < 128; ++i) {
        auto& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
        source.SetClip(loop);
        // The clip lasts one second, about 60 steps; without looping the sources would run out
        // early in the timed loop.
        source.SetLoop(true);
        source.Play();
    }
    for (auto _ : state)
        world.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * 128);
}
BENCHMARK(BM_AudioVoices128)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexisle
