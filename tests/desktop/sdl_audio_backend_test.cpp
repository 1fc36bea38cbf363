// The SDL backend on SDL's dummy audio driver, whose thread pulls the mix as a sound card
// would: sources play through it, and it closes cleanly under the audio system.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "desktop/audio/sdl_audio_backend.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/silent_audio_backend.hpp"
#include "platform/audio/tone_generator.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

class DummyAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            GTEST_SKIP() << "no dummy audio driver: " << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

TEST_F(DummyAudio, SourcesPlayOneShotsAndLoopsThroughTheDevice) {
    std::unique_ptr<SdlAudioBackend> device = SdlAudioBackend::Open();
    ASSERT_NE(device, nullptr);
    World world;
    world.System<AudioSystem>().SetBackend(std::move(device));
    GameObject& object = world.CreateObject("Speaker");
    auto& source = object.AddComponent<AudioSource>();
    ToneSettings tone;
    tone.seconds = 0.05f;
    source.SetClip(GenerateTone("loop", tone));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(GenerateTone("ping", tone), 0.5f);
    for (int i = 0; i < 10; ++i) {
        world.Step(1.f / 60.f);
        SDL_Delay(2);
    }
    EXPECT_TRUE(source.isPlaying());
    source.SetVolume(0.2f);
    source.Pause();
    source.UnPause();
    source.Stop();
    world.System<AudioSystem>().SetBackend(std::make_unique<SilentAudioBackend>(false));
}

}  // namespace
}  // namespace hexisle
