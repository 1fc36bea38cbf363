// Particle systems: emission, lifetimes, world-space motion, read and write-back, trigger entries.
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "platform/particles/particle_system.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Runs a ParticleSystem inside a World in fixed steps and checks which particles live, where they
// are and which trigger entries are reported. The fixture builds the emitter from the Fountain
// settings; tests alter these through Configure, bring particles to life with Emit or Play, and
// let time pass with Frames. EntryLog sits on the emitter's object and keeps what the system
// reports to it. Steps of an eighth of a second and a speed of 1 m/s allow exact comparison of
// many positions and times.
constexpr float kFrame = 0.125f;  // exact in binary, so lifetimes end on frame boundaries

// Straight up at 1 m/s from the emitter's position, so every particle's path is known.
ParticleSystemSettings Fountain() {
    ParticleSystemSettings settings;
    settings.shape = ParticleShape::Point;
    settings.startSpeed = 1.f;
    settings.startLifetime = 1.f;
    settings.rateOverTime = 0.f;
    settings.playOnAwake = false;
    return settings;
}

// Each call appends one inner vector, so the outer size counts reports and an inner size counts
// the entries of one report.
struct EntryLog : Component, ParticleTriggerReceiver {
    std::vector<std::vector<ParticleTriggerEntry>> reports;
    bool destroyObjectOnEntry = false;
    void OnParticleTriggerEnter(ParticleSystem&,
                                std::span<const ParticleTriggerEntry> entered) override {
        // A span owns nothing, so the entries are copied for the tests to read after the call has
        // returned.
        reports.emplace_back(entered.begin(), entered.end());
        if (destroyObjectOnEntry)
            world().DestroyImmediate(gameObject());
    }
};

// Members are initialised in the order they are declared: the world first, then the emitter
// created in it, then the system added to the emitter. Both references point at objects that
// belong to the world, so the order must stay.
struct ParticlesTest : ::testing::Test {
    World world;
    GameObject& emitter = world.CreateObject("Sparkles");
    ParticleSystem& particles = emitter.AddComponent<ParticleSystem>(Fountain());

    // Advances count times 0.125 s of game time at time scale 1, so eight frames make one second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kFrame);
    }
    // Changes a copy of the current settings and sets it as a whole, so untouched fields keep
    // their values. The parameter is a plain function pointer, which a lambda converts to only if
    // it captures nothing.
    void Configure(void (*change)(ParticleSystemSettings&)) {
        ParticleSystemSettings settings = particles.settings();
        change(settings);
        particles.SetSettings(settings);
    }
};

TEST_F(ParticlesTest, ParticlesMoveInWorldSpaceAndDieAtTheirLifetime) {
    emitter.transform().SetPosition({2.f, 0.f, 0.f});
    particles.Emit(1);
    emitter.transform().SetPosition({9.f, 0.f, 0.f});  // born particles stay behind
    // Four frames are 0.5 s, so at 1 m/s the particle has risen 0.5 m and has half of its one
    // second left.
    Frames(4);
    ASSERT_EQ(particles.particleCount(), 1u);
    const Particle& p = particles.particles()[0];
    EXPECT_EQ(p.position, glm::vec3(2.f, 0.5f, 0.f));
    EXPECT_EQ(p.remainingLifetime, 0.5f);
    EXPECT_EQ(p.age(), 0.5f);

    world.clock().SetTimeScale(0.f);
    // Ten frames at full speed would be 1.25 s, more than the 0.5 s the particle has left, so its
    // survival shows that it ages by game time.
    Frames(10);
    EXPECT_EQ(particles.particleCount(), 1u) << "game time stands still";
    world.clock().SetTimeScale(1.f);
    // These bring the age to 0.875 s; the next frame reaches exactly 1 s and ends the particle.
    Frames(3);
    EXPECT_EQ(particles.particleCount(), 1u);
    Frames(1);
    EXPECT_EQ(particles.particleCount(), 0u);
}

TEST_F(ParticlesTest, RateAndBurstsFollowTheCycle) {
    Configure([](ParticleSystemSettings& s) {
        // Four per second is half a particle a frame, so the rate yields a whole one on every
        // second frame.
        s.rateOverTime = 4.f;
        s.bursts = {{0.f, 5}, {0.5f, 2}};
        s.duration = 1.f;
        // Longer than the whole test, so nothing dies and the count equals all births so far.
        s.startLifetime = 10.f;
    });
    particles.Play();
    Frames(1);
    EXPECT_EQ(particles.particleCount(), 5u) << "the burst at 0; half a particle owed";
    // Four frames end exactly at 0.5 s, and the burst set for that time is not yet counted: 5 from
    // the first burst plus 2 from the rate. It fires in the step that starts at 0.5 s.
    Frames(3);
    EXPECT_EQ(particles.particleCount(), 7u) << "two from the rate by 0.5 s";
    Frames(1);
    EXPECT_EQ(particles.particleCount(), 9u) << "the burst at 0.5 and one more from the rate";
    // After eight frames the bursts have given 5 + 2 and the rate 8 x 0.5 = 4, together 11.
    Frames(3);
    EXPECT_EQ(particles.particleCount(), 11u);
    // The ninth frame runs past the duration of 1 s, so the cycle time wraps to 0.125 s and the
    // burst at 0 adds five more.
    Frames(1);
    EXPECT_EQ(particles.particleCount(), 16u) << "a new cycle bursts again";
    EXPECT_EQ(particles.time(), 0.125f);
}

TEST_F(ParticlesTest, OneCycleEndsPlayingWhenItsLastParticleDies) {
    Configure([](ParticleSystemSettings& s) {
        s.looping = false;
        s.duration = 0.5f;
        s.bursts = {{0.f, 3}};
    });
    particles.Play();
    // Four frames use up the 0.5 s cycle. Emission is over, but the three particles still live, so
    // the system counts as playing.
    Frames(4);
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_FALSE(particles.isEmitting());
    Frames(5);  // born at the end of the first step, they live one second from there
    EXPECT_EQ(particles.particleCount(), 0u);
    EXPECT_FALSE(particles.isPlaying());
}

TEST_F(ParticlesTest, StopLetsParticlesLiveAndPlayStartsOver) {
    Configure([](ParticleSystemSettings& s) { s.bursts = {{0.f, 3}}; });
    particles.Play();
    Frames(2);
    particles.Stop();
    EXPECT_FALSE(particles.isPlaying());
    EXPECT_TRUE(particles.IsAlive());
    Frames(1);
    EXPECT_EQ(particles.particleCount(), 3u);
    particles.Play();  // from the start, so the burst fires again
    // The first three particles are still under their one second of life here, so the new burst
    // makes 3 + 3.
    Frames(1);
    EXPECT_EQ(particles.particleCount(), 6u);
    particles.Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(particles.particleCount(), 0u);

    particles.Play();
    emitter.SetActive(false);  // deactivation leaves nothing behind
    EXPECT_FALSE(particles.isPlaying());
    emitter.SetActive(true);
    EXPECT_FALSE(particles.isPlaying()) << "playOnAwake is off";
}

TEST_F(ParticlesTest, WrittenBackParticlesAreSimulatedAsWritten) {
    particles.Emit(2);
    std::vector<Particle> live;
    ASSERT_EQ(particles.GetParticles(live), 2u);
    // At 8 m/s one frame of 0.125 s moves it 1 m from the origin, where it was born.
    live[0].velocity = {8.f, 0.f, 0.f};
    // With no lifetime left it is gone after the next step, which leaves the other particle at
    // index 0.
    live[1].remainingLifetime = 0.f;
    // The vector holds copies, so the edits count only once they are handed back.
    particles.SetParticles(live);
    Frames(1);
    ASSERT_EQ(particles.particleCount(), 1u);
    EXPECT_EQ(particles.particles()[0].position, glm::vec3(1.f, 0.f, 0.f));
}

TEST_F(ParticlesTest, EntriesAreReportedOnceWhileInsideAndAgainAfterLeaving) {
    GameObject& target = world.CreateObject("Target");
    target.transform().SetPosition({0.f, 1.f, 0.f});
    auto& volume = target.AddComponent<SphereCollider>();
    volume.SetTrigger(true);
    // Around y = 1 the sphere reaches from 0.7 to 1.3 on the particle's path, so the fifth frame
    // at 0.625 is below it and the sixth at 0.75 is inside.
    volume.SetRadius(0.3f);
    auto& log = emitter.AddComponent<EntryLog>();
    particles.AddTrigger(volume);
    particles.AddTrigger(volume);  // listed once
    EXPECT_EQ(particles.triggerCount(), 1u);
    // The test runs for ten frames, or 1.25 s, which the one second lifetime of Fountain would not
    // last.
    Configure([](ParticleSystemSettings& s) { s.startLifetime = 10.f; });

    particles.Emit(1);
    Frames(5);  // 0.625 m: still outside
    EXPECT_TRUE(log.reports.empty());
    Frames(1);  // 0.75 m: inside
    ASSERT_EQ(log.reports.size(), 1u);
    ASSERT_EQ(log.reports[0].size(), 1u);
    EXPECT_EQ(log.reports[0][0].collider.get(), &volume);
    EXPECT_EQ(log.reports[0][0].particle.position.y, 0.75f);
    Frames(2);  // still inside
    EXPECT_EQ(log.reports.size(), 1u);

    // Pull it back out and into the volume again: a fresh entry.
    std::vector<Particle> live;
    ASSERT_EQ(particles.GetParticles(live), 1u);
    // One frame later it is at 0.125, outside the sphere. That step reports nothing, but it has to
    // notice the leaving, or the return below would not count as an entry.
    live[0].position = {0.f, 0.f, 0.f};
    particles.SetParticles(live);
    Frames(1);
    EXPECT_EQ(log.reports.size(), 1u);
    // The step moves it on to 0.875, still inside, so this is a second entry.
    live[0].position = {0.f, 0.75f, 0.f};
    particles.SetParticles(live);
    Frames(1);
    EXPECT_EQ(log.reports.size(), 2u);
}

TEST_F(ParticlesTest, SwitchedOffOrDestroyedTriggersReportNothing) {
    GameObject& target = world.CreateObject("Target");
    auto& volume = target.AddComponent<SphereCollider>();
    volume.SetTrigger(true);
    auto& log = emitter.AddComponent<EntryLog>();
    particles.AddTrigger(volume);
    // The volume stays listed while it is switched off: it reports again below without another
    // AddTrigger.
    target.SetActive(false);
    particles.Emit(1);
    Frames(1);
    EXPECT_TRUE(log.reports.empty());
    target.SetActive(true);
    Frames(1);
    EXPECT_EQ(log.reports.size(), 1u) << "the volume came back around the particle";
    world.DestroyImmediate(target);
    particles.Emit(1);
    Frames(1);
    EXPECT_EQ(log.reports.size(), 1u);
}

TEST_F(ParticlesTest, ReceiverMayDestroyItsObjectDuringTheReport) {
    GameObject& target = world.CreateObject("Target");
    auto& volume = target.AddComponent<SphereCollider>();
    volume.SetTrigger(true);
    auto& log = emitter.AddComponent<EntryLog>();
    auto& second = emitter.AddComponent<EntryLog>();
    // The first log destroys the object that holds the system and the second log, while the system
    // is still in the middle of reporting.
    log.destroyObjectOnEntry = true;
    particles.AddTrigger(volume);
    particles.Emit(1);
    // The reference particles must not be used once the object is gone; a Ref can still be asked
    // and then tests false.
    const Ref<ParticleSystem> system(particles);
    Frames(2);
    EXPECT_FALSE(system);
    (void)second;
}

TEST_F(ParticlesTest, ShapesEmitWithinTheirVolumesAlongTheEmittersAxis) {
    // Turned to emit along +x instead of up.
    emitter.transform().SetEulerAngles({0.f, 0.f, -90.f});
    emitter.transform().SetPosition({0.f, 5.f, 0.f});
    const glm::vec3 axis = emitter.transform().up();
    ASSERT_NEAR(axis.x, 1.f, 1e-5f);
    for (ParticleShape shape : {ParticleShape::Point, ParticleShape::Cone, ParticleShape::Sphere}) {
        ParticleSystemSettings settings = particles.settings();
        settings.shape = shape;
        settings.shapeRadius = 2.f;
        settings.shapeAngleDegrees = 30.f;
        particles.SetSettings(settings);
        // Particles left from the previous shape would be measured against the wrong rules.
        particles.Clear();
        particles.Emit(200);
        for (const Particle& p : particles.particles()) {
            // No frame passes after Emit, so the offset is still the place of birth.
            const glm::vec3 offset = p.position - emitter.transform().position();
            EXPECT_NEAR(glm::length(p.velocity), 1.f, 1e-4f);
            EXPECT_LE(glm::length(offset), 2.f + 1e-4f);
            if (shape == ParticleShape::Point) {
                EXPECT_EQ(offset, glm::vec3(0.f));
                EXPECT_NEAR(glm::dot(p.velocity, axis), 1.f, 1e-5f);
            } else if (shape == ParticleShape::Cone) {
                EXPECT_NEAR(glm::dot(offset, axis), 0.f, 1e-4f) << "on the disc across the axis";
                // For a velocity of length 1 the dot product is the cosine of its angle to the
                // axis. At most 30 degrees therefore means at least about 0.866.
                EXPECT_GE(glm::dot(p.velocity, axis), std::cos(glm::radians(30.f)) - 1e-4f);
            } else if (glm::length(offset) > 1e-3f) {
                EXPECT_NEAR(glm::dot(glm::normalize(offset), p.velocity), 1.f, 1e-3f)
                    << "straight outwards";
            }
        }
    }
}

TEST(ParticleSystemSettings, BadValuesAreRefused) {
    const std::vector<void (*)(ParticleSystemSettings&)> faults = {
        [](ParticleSystemSettings& s) { s.duration = 0.f; },
        [](ParticleSystemSettings& s) {
            // Only the lower end of the range is negative, so checking the upper end alone would
            // let it through.
            s.startLifetime = {-1.f, 1.f};
        },
        [](ParticleSystemSettings& s) { s.rateOverTime = -1.f; },
        [](ParticleSystemSettings& s) {
            s.bursts = {{6.f, 1}};
        },
        [](ParticleSystemSettings& s) { s.shapeAngleDegrees = 120.f; },
        [](ParticleSystemSettings& s) { s.maxParticles = -1; },
    };
    for (auto fault : faults) {
        // Fresh defaults for each fault, so that a refusal can come from that one change only.
        ParticleSystemSettings settings;
        fault(settings);
        EXPECT_THROW(settings.Validate("Sparkles"), std::invalid_argument);
    }
}

}  // namespace
}  // namespace hexisle
