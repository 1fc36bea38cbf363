// Audio: clips, tones, synthesis, play/pause/stop/one-shot bookkeeping, mixer groups, backends.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/clip_synth.hpp"
#include "platform/audio/silent_audio_backend.hpp"
#include "platform/audio/tone_generator.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Plays short generated beeps through a source in a world with a recording backend, steps that
// world in frames of 0.125 s, and compares the source's state and time with the calls the backend
// logged. The audio system owns the backend, and the tests read it through a raw pointer. The last
// tests need no world: they check generated clips for length, bounds and silence at both ends, and
// see that bad settings are refused.
constexpr float kFrame = 0.125f;  // exact in binary, so positions land on clip ends

// The low rate keeps clips small: the 0.5 s coin is 4000 samples and lasts four frames of kFrame.
AudioClip Beep(const char* name, float seconds) {
    return GenerateTone(name, {.frequencyHz = 880.f, .seconds = seconds, .sampleRate = 8000});
}

struct AudioTest : ::testing::Test {
    World world;
    SilentAudioBackend* backend = nullptr;
    GameObject& object = world.CreateObject("Speaker");
    AudioSource* source = nullptr;
    AudioClip coin = Beep("coin", 0.5f);

    // The raw pointer is taken before the move empties the unique_ptr, and is good only while the
    // audio system keeps this backend. The backend goes in before the source exists, so no call of
    // the source can miss the log.
    AudioTest() {
        auto recording = std::make_unique<SilentAudioBackend>();
        backend = recording.get();
        world.System<AudioSystem>().SetBackend(std::move(recording));
        source = &object.AddComponent<AudioSource>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kFrame);
    }
    // Reduces the log to its kinds, so one comparison checks the order of calls and catches an
    // extra one too.
    std::vector<AudioCallKind> Kinds() const {
        std::vector<AudioCallKind> kinds;
        for (const AudioCall& call : backend->calls())
            kinds.push_back(call.kind);
        return kinds;
    }
};

TEST_F(AudioTest, ClipStopsAtItsEndOnRealTime) {
    source->SetClip(coin);
    source->SetVolume(0.6f);
    source->Play();
    ASSERT_TRUE(source->isPlaying());
    ASSERT_EQ(backend->calls().size(), 1u);
    EXPECT_EQ(backend->calls()[0].clip, "coin");
    EXPECT_FLOAT_EQ(backend->calls()[0].output.volume, 0.6f);

    world.clock().SetTimeScale(0.f);  // a paused game still sounds
    // Three frames reach 0.375 s of the 0.5 s clip, and the fourth lands on its end. On scaled
    // time the clip would still be at 0.
    Frames(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->time(), 0.375);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0);
    // Running out is logged as a Stop, just like an explicit call, and no Update falls in between
    // while the output stays the same.
    EXPECT_EQ(Kinds(), (std::vector{AudioCallKind::Start, AudioCallKind::Stop}));
}

TEST_F(AudioTest, PauseHoldsTheTimeAndPlayOrUnPauseResumes) {
    source->SetClip(coin);
    source->UnPause();  // nothing to resume
    source->Play();
    Frames(1);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // Four frames are as long as the whole clip, so a pause that let time run on would end it
    // here.
    Frames(4);
    EXPECT_DOUBLE_EQ(source->time(), 0.125);

    source->UnPause();
    Frames(1);
    EXPECT_DOUBLE_EQ(source->time(), 0.25);
    source->Pause();
    source->Play();  // a paused source resumes rather than restarting
    EXPECT_DOUBLE_EQ(source->time(), 0.25);
    EXPECT_TRUE(source->isPlaying());

    source->Play();  // a playing one restarts
    EXPECT_EQ(source->time(), 0.0);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // The UnPause before the first Play left no entry, and the restart of a playing clip appears
    // as Stop followed by Start.
    EXPECT_EQ(Kinds(),
              (std::vector{AudioCallKind::Start, AudioCallKind::Pause, AudioCallKind::Resume,
                           AudioCallKind::Pause, AudioCallKind::Resume, AudioCallKind::Stop,
                           AudioCallKind::Start, AudioCallKind::Stop}));
}

TEST_F(AudioTest, OneShotsLayerOverTheClipAndStopWithTheSource) {
    const AudioClip pick = Beep("pick", 0.25f);
    source->SetVolume(0.5f);
    source->PlayOneShot(pick, 0.6f);
    source->PlayOneShot(pick, 0.6f);
    EXPECT_TRUE(source->isPlaying());
    // Each one-shot gets a voice of its own, even with the same clip and volume.
    EXPECT_EQ(world.System<AudioSystem>().voiceCount(), 2u);
    // The source's 0.5 times the call's 0.6 gives 0.3.
    EXPECT_FLOAT_EQ(backend->calls()[1].output.volume, 0.3f);
    Frames(2);
    EXPECT_FALSE(source->isPlaying()) << "both one-shots ran out";

    source->SetClip(coin);
    source->Play();
    source->PlayOneShot(pick);
    // One Stop ends both the clip and the one-shot laid over it.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(world.System<AudioSystem>().voiceCount(), 0u);
}

TEST_F(AudioTest, RestartingAClipDoesNotLayerIt) {
    // The coin pick-up sound: stop if playing, set the clip, play.
    for (int i = 0; i < 3; ++i) {
        if (source->isPlaying())
            source->Stop();
        source->SetClip(coin);
        source->Play();
        Frames(1);
    }
    // A pass plays only 0.125 s of the 0.5 s clip, so the second and third find it still sounding.
    // Three starts must still leave a single voice.
    EXPECT_EQ(world.System<AudioSystem>().voiceCount(), 1u);
    EXPECT_EQ(backend->Count(AudioCallKind::Start), 3u);
}

TEST_F(AudioTest, LoopingClipWrapsAndPlayOnAwakeFollowsEnabling) {
    source->SetClip(coin);
    source->SetLoop(true);
    source->Play();
    // Five frames make 0.625 s; less one clip length of 0.5 s, the time reads 0.125 s.
    Frames(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->time(), 0.125);

    // Deactivating drops the voice for good: the clip then starts again from 0, not from the 0.125
    // s it had reached.
    object.SetActive(false);
    EXPECT_EQ(world.System<AudioSystem>().voiceCount(), 0u);
    object.SetActive(true);  // playOnAwake is on by default
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0);
}

TEST_F(AudioTest, MixerGroupVolumeReachesTheBackend) {
    AudioMixerGroup master = AudioMixerGroup::Create("Master");
    AudioMixerGroup effects = AudioMixerGroup::Create("Effects", master);
    // Volumes multiply down the chain: 0.5 from the master alone, then 0.5 times 0.5 for 0.25 once
    // the child is lowered too, and 0 when the master is muted.
    master.SetVolume(0.5f);
    source->SetOutputAudioMixerGroup(effects);
    source->SetClip(coin);
    source->SetLoop(true);
    source->Play();
    EXPECT_FLOAT_EQ(backend->calls().back().output.volume, 0.5f);
    effects.SetVolume(0.5f);
    // The new group volume reaches a voice that is already playing on the next step, as an Update
    // and not as a fresh Start.
    Frames(1);
    EXPECT_EQ(backend->calls().back().kind, AudioCallKind::Update);
    EXPECT_FLOAT_EQ(backend->calls().back().output.volume, 0.25f);
    master.SetMuted(true);
    Frames(1);
    EXPECT_EQ(backend->calls().back().output.volume, 0.f);
    EXPECT_EQ(source->outputAudioMixerGroup().name(), "Effects");
}

TEST_F(AudioTest, MissingClipOrDisabledSourceWarns) {
    LogCapture log;
    source->Play();
    source->PlayOneShot(AudioClip());
    source->SetClip(coin);
    source->SetEnabled(false);
    source->Play();
    // One warning for each refused call: no clip set, an empty clip, and a disabled source. The
    // backend hears of none of them.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(backend->calls().size(), 0u);
}

TEST(AudioClip, GeneratedTonesHaveTheirLengthAndStayInBounds) {
    for (Waveform waveform :
         {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Noise}) {
        const AudioClip clip = GenerateTone(
            "tone",
            {.waveform = waveform, .seconds = 0.25f, .amplitude = 0.4f, .sampleRate = 8000});
        // 0.25 s at 8000 samples a second is 2000 frames.
        ASSERT_EQ(clip.frameCount(), 2000u);
        EXPECT_DOUBLE_EQ(clip.lengthSeconds(), 0.25);
        const auto samples = clip.samples();
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(),
                                [](float s) { return std::abs(s) <= 0.4f; }));
        EXPECT_EQ(samples.front(), 0.f) << "faded in, so no click";
        EXPECT_EQ(samples.back(), 0.f) << "faded out";
    }
    // The seed makes noise repeatable, so equal settings must give the same samples.
    const ToneSettings noise{.waveform = Waveform::Noise, .noiseSeed = 7};
    const AudioClip a = GenerateTone("a", noise), b = GenerateTone("b", noise);
    EXPECT_TRUE(std::equal(a.samples().begin(), a.samples().end(), b.samples().begin()));
    EXPECT_FALSE(a == b) << "equal samples, separate clips";
}

TEST(AudioClip, SynthesisedLayersSumToThePeakAndStartAndEndInSilence) {
    ClipRecipe recipe{.seconds = 0.5f, .peak = 0.25f, .sampleRate = 8000};
    // The layers overlap: the tones cover 0 to 0.3 s and 0.2 to 0.5 s, the noise 0.1 to 0.3 s. The
    // second tone ends exactly with the clip, which is still allowed.
    recipe.tones = {
        {.seconds = 0.3f, .hz = 440.f, .endHz = 330.f, .partials = {{1.f, 1.f}, {2.f, 0.5f}}},
        {.startSeconds = 0.2f, .seconds = 0.3f, .hz = 660.f}};
    recipe.noises = {{.startSeconds = 0.1f, .seconds = 0.2f, .lowPassHz = 300.f}};
    const AudioClip clip = SynthesiseClip("chord", recipe);
    ASSERT_EQ(clip.frameCount(), 4000u);
    const auto samples = clip.samples();
    float peak = 0.f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // The loudest sample has to reach the peak, not merely stay below it, whatever the layers add
    // up to.
    EXPECT_FLOAT_EQ(peak, 0.25f);
    EXPECT_EQ(samples.front(), 0.f);
    EXPECT_EQ(samples.back(), 0.f);
}

TEST(AudioClip, BadInputIsRefusedWithTheClipsName) {
    // Each entry breaks a limit. Three samples cannot fill whole frames of two channels, a 0.2 s
    // tone does not fit a 0.1 s clip, and a partial at 3 times 8000 Hz comes to 24000 Hz.
    const std::vector<std::function<void()>> faults = {
        [] { (void)AudioClip::FromSamples("bad", {0.f}, 0); },
        [] {
            (void)AudioClip::FromSamples("bad", {0.f, 0.f, 0.f}, 8000, 2);
        },
        [] { (void)AudioClip::FromSamples("bad", {NAN}, 8000); },
        [] { (void)GenerateTone("bad", {.frequencyHz = 30000.f}); },
        [] { (void)GenerateTone("bad", {.seconds = -1.f}); },
        [] { (void)GenerateTone("bad", {.amplitude = 2.f}); },
        [] { (void)SynthesiseClip("bad", {.peak = 1.5f}); },
        [] { (void)SynthesiseClip("bad", {.sampleRate = 100}); },
        [] { (void)SynthesiseClip("bad", {.seconds = 0.1f, .tones = {{.seconds = 0.2f}}}); },
        [] { (void)SynthesiseClip("bad", {.tones = {{.hz = 30000.f}}}); },
        [] {
            (void)SynthesiseClip("bad", {.tones = {{.hz = 8000.f, .partials = {{3.f, 1.f}}}}});
        },
        [] { (void)SynthesiseClip("bad", {.noises = {{.level = -1.f}}}); },
        [] { (void)SynthesiseClip("bad", {.noises = {{.envelope = {.sustain = 2.f}}}}); },
    };
    for (const auto& fault : faults) {
        // Caught by hand because the message is checked as well as the type. A call that returns
        // is reported and the loop goes on; an exception of another type leaves the loop and fails
        // the test.
        try {
            fault();
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("bad"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace hexisle
