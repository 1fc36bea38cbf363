// Particle attraction: the pull towards the target by age and distance, and the one arrival
// report over two trigger volumes.
#include "interface/effects/particles_to_transform.hpp"

#include <gtest/gtest.h>

#include "platform/particles/particle_system.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// These tests place particles by hand and step the world to see what the attraction does to them.
// The fixture's system emits nothing by itself, so each particle comes from SetParticles and its
// path can be worked out exactly. Arrivals are reported through OnEnter, which the fixture counts.
// One group of tests looks at the velocity given by the pull, the other at trigger volumes and
// what the first arrival causes.
constexpr float kFrame = 0.02f;

// Age is not stored but follows from the two lifetimes: age 2 gives 5 - 2 = 3 s remaining. It has
// to stay below 5, or the particle would have no life left.
Particle Moving(glm::vec3 at, glm::vec3 velocity, float age) {
    Particle particle;
    particle.position = at;
    particle.velocity = velocity;
    particle.startLifetime = 5.f;
    particle.remainingLifetime = 5.f - age;
    return particle;
}

struct Attraction : ::testing::Test {
    World world;
    Ref<ParticleSystem> system;
    Ref<ParticlesToTransform> pull;
    int entered = 0;
    ScopedConnection listening;

    // Without the flag the effect is created with a null parent, so there is no holder above it.
    explicit Attraction(bool withHolder = false) {
        world.MakeCurrent();
        ParticleSystemSettings quiet;
        quiet.playOnAwake = false;
        quiet.rateOverTime = 0.f;
        Transform* holder = withHolder ? &world.CreateObject("Coins").transform() : nullptr;
        GameObject& effect = world.CreateObject("Effect", holder);
        system = effect.AddComponent<ParticleSystem>(quiet);
        pull = effect.AddComponent<ParticlesToTransform>();
        // The handler captures the fixture. As the last member, the connection is destroyed first,
        // before the counter and the world.
        listening = pull->OnEnter.Connect([this] { ++entered; });
    }
    SphereCollider& Volume(glm::vec3 at) {
        GameObject& object = world.CreateObject("Volume");
        object.transform().SetPosition(at);
        auto& volume = object.AddComponent<SphereCollider>();
        volume.SetTrigger(true);
        volume.SetRadius(0.5f);
        system->AddTrigger(volume);
        return volume;
    }
};

TEST_F(Attraction, OlderAndFartherParticlesArePulledHarderAndOneAtTheTargetStops) {
    GameObject& target = world.CreateObject("CoinTab");
    target.transform().SetPosition({0.f, 0.f, 10.f});
    pull->Target = target.transform();
    world.Step(kFrame);
    const glm::vec3 drift{1.f, 0.f, 0.f};
    system->SetParticles(std::vector<Particle>{Moving({0.f, 0.f, 0.f}, drift, 1.f),
                                               Moving({0.f, 0.f, 5.f}, drift, 2.f),
                                               Moving({0.f, 0.f, 10.f}, drift, 3.f)});
    world.Step(kFrame);
    const std::span<const Particle> pulled = system->particles();
    ASSERT_EQ(pulled.size(), 3u);
    // The pull is age * distance * 40, so age 1 at distance 10 and age 2 at distance 5 both give
    // 400. An age already advanced by the frame, 1.02, would give 408 and fail.
    EXPECT_NEAR(pulled[0].velocity.z, 1.f * 10.f * 40.f, 1e-3f);
    EXPECT_NEAR(pulled[1].velocity.z, 2.f * 5.f * 40.f, 1e-3f);
    // The pull replaces the old velocity instead of adding to it, so the sideways drift is gone.
    EXPECT_NEAR(pulled[0].velocity.x, 0.f, 1e-6f);
    EXPECT_EQ(pulled[2].velocity, glm::vec3(0.f));
}

TEST_F(Attraction, TwoVolumesHitOneAfterTheOtherReportOnce) {
    Volume({0.f, 0.f, 0.f});
    Volume({2.f, 0.f, 0.f});
    world.Step(kFrame);
    // One unit a frame: the first volume, nothing, then the second.
    system->SetParticles(std::vector<Particle>{Moving({-1.f, 0.f, 0.f}, {50.f, 0.f, 0.f}, 0.f)});
    world.Step(kFrame);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(pull->reg);
    world.Step(kFrame);
    world.Step(kFrame);
    // No target is set, so the speed stays as given. This shows that the particle did reach the
    // second volume, which makes the unchanged count below mean something.
    EXPECT_NEAR(system->particles()[0].position.x, 2.f, 1e-3f);
    EXPECT_EQ(entered, 1);
}

// The test framework builds fixtures without arguments, so the holder variant needs a type of its
// own.
struct AttractionInHolder : Attraction {
    AttractionInHolder() : Attraction(true) {}
};

TEST_F(AttractionInHolder, TheArrivalTakesTheHolderAway) {
    Volume({0.f, 0.f, 0.f});
    // The reference is taken before the arrival, because the path to the holder leads through
    // objects that go away with it.
    const Ref<GameObject> holder(system->transform().parent()->gameObject());
    world.Step(kFrame);
    system->SetParticles(std::vector<Particle>{Moving({-1.f, 0.f, 0.f}, {50.f, 0.f, 0.f}, 0.f)});
    world.Step(kFrame);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(holder.IsMissing());
}

}  // namespace
}  // namespace hexisle
