// Sounds: one-shots at a volume over what plays, and the coin sound that restarts instead of
// layering.
#include "interface/sound_manager.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/silent_audio_backend.hpp"
#include "platform/audio/tone_generator.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Plays generated tones through a sound manager and reads the outcome from a silent audio backend
// that records calls instead of making sound. The manager works with two sources: effects are laid
// as one-shots over whatever the first one plays, while the coin sound takes over the second and
// cuts its own earlier start. The fixture makes the world current and installs the backend before
// it creates the manager and sources, so their calls all end up in the recorder.
AudioClip Beep(const char* name) {
    return GenerateTone(name, {.frequencyHz = 660.f, .seconds = 1.f, .sampleRate = 8000});
}

struct Sounds : ::testing::Test {
    World world;
    SilentAudioBackend* backend = nullptr;
    Ref<AudioSource> effects;
    Ref<AudioSource> money;
    Ref<SoundManager> sounds;

    Sounds() {
        world.MakeCurrent();
        auto recording = std::make_unique<SilentAudioBackend>();
        // Taken before the move hands the backend to the audio system, which owns it from here on.
        backend = recording.get();
        world.System<AudioSystem>().SetBackend(std::move(recording));
        SoundManager& manager = world.CreateObject("SoundManager").AddComponent<SoundManager>();
        effects = world.CreateObject("Effects").AddComponent<AudioSource>();
        money = world.CreateObject("Money").AddComponent<AudioSource>();
        manager._audioSource = effects;
        manager._audioSource_money = money;
        sounds = manager;
    }
    // Filters the recorded calls by kind and keeps their order, so index 1 of the starts is the
    // second sound begun.
    [[nodiscard]] std::vector<AudioCall> Calls(AudioCallKind kind) const {
        std::vector<AudioCall> found;
        for (const AudioCall& call : backend->calls())
            if (call.kind == kind)
                found.push_back(call);
        return found;
    }
};

TEST_F(Sounds, PlaySoundPlaysTheClipOnceAtTheVolumeOverWhatAlreadyPlays) {
    effects->SetClip(Beep("music"));
    effects->Play();
    sounds->PlaySound(Beep("coin"), 0.6f);
    const std::vector<AudioCall> starts = Calls(AudioCallKind::Start);
    // One start for the music and one for the one-shot laid over it.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].clip, "coin");
    EXPECT_FLOAT_EQ(starts[1].output.volume, 0.6f);
    EXPECT_TRUE(Calls(AudioCallKind::Stop).empty()) << "the music plays on";
    // The one-shot must not replace the source's own clip, or a later Play() would repeat the coin
    // instead of the music.
    EXPECT_EQ(effects->clip().name(), "music");
}

TEST_F(Sounds, PickUpMoneyRestartsTheMoneySource) {
    const AudioClip pickUp = Beep("pickup");
    sounds->PlayPickUpMoney(pickUp, 0.8f);
    sounds->PlayPickUpMoney(pickUp, 0.8f);
    EXPECT_EQ(Calls(AudioCallKind::Start).size(), 2u);
    // The first call finds nothing to stop and the second stops the first, hence two starts but a
    // single stop.
    EXPECT_EQ(Calls(AudioCallKind::Stop).size(), 1u) << "the first one was cut";
    EXPECT_TRUE(money->isPlaying());
    EXPECT_EQ(money->clip(), pickUp);
    EXPECT_FLOAT_EQ(money->volume(), 0.8f);
}

TEST_F(Sounds, MixerGroupIsTheEffectSourcesAndAMissingSourceOnlyWarns) {
    EXPECT_EQ(sounds->GetAudioMixerGroup(), &effects->outputAudioMixerGroup());
    // Cleared only after the group was compared, since the manager takes the mixer group from this
    // source and returns null without one.
    sounds->_audioSource = nullptr;
    LogCapture log;
    sounds->PlaySound(Beep("coin"), 0.6f);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{std::string(SoundManager::kNoSource)});
    EXPECT_EQ(sounds->GetAudioMixerGroup(), nullptr);
}

}  // namespace
}  // namespace hexisle
