// Opens the sound device and feeds it from the voice mixer.
#include "desktop/audio/sdl_audio_backend.hpp"

#include <span>
#include <string>

#include <SDL2/SDL.h>

#include "platform/core/log.hpp"

namespace hexisle {
namespace {

// Plays the game's voices through an SDL output device. The main thread changes the mixer through
// the voice methods, while SDL's device thread calls Fill to pull mixed samples from it. Both
// sides share mixer_, so each voice method holds the device lock for the length of its call. Open
// creates the backend, opens the device with it and only then starts playback.
constexpr const char* kNoAudioDevice = "No sound device, the game stays silent: ";

}  // namespace

// The device thread reads the mixer; main-thread changes wait for it.
class SdlAudioBackend::Lock {
  public:
    explicit Lock(std::uint32_t device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~Lock() { SDL_UnlockAudioDevice(device_); }
    // A copy would unlock the device a second time.
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

  private:
    std::uint32_t device_;
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    // Created before the device, because the callback needs its address; living on the heap, it
    // keeps that address when the pointer is moved to the caller.
    auto backend = std::make_unique<SdlAudioBackend>(OpenKey{});
    SDL_AudioSpec wanted{};
    wanted.freq = kPreferredRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioBackend::Fill;
    wanted.userdata = backend.get();
    // No format changes allowed: SDL converts, so the mixer's rate holds whatever the device.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (backend->device_ == 0) {
        // device_ is still 0 here, so the destructor that runs on return closes nothing.
        Log::ProgramWarning(std::string(kNoAudioDevice) + SDL_GetError());
        return nullptr;
    }
    // SDL opens devices paused; Fill is first called after this.
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(OpenKey) {}

// Closing in the destructor body stops the callback while mixer_ still exists.
SdlAudioBackend::~SdlAudioBackend() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
}

// SDL gives the size in bytes. A buffer of 1024 stereo frames is 8192 bytes, so 2048 floats are
// mixed.
void SdlAudioBackend::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto* samples = reinterpret_cast<float*>(stream);
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
    static_cast<SdlAudioBackend*>(self)->mixer_.Mix(std::span<float>(samples, count));
}

void SdlAudioBackend::StartVoice(VoiceId voice, const AudioClip& clip, const VoiceOutput& output,
                                 double startSeconds) {
    Lock lock(device_);
    mixer_.Start(voice, clip, output, startSeconds);
}

void SdlAudioBackend::UpdateVoice(VoiceId voice, const VoiceOutput& output) {
    Lock lock(device_);
    mixer_.Update(voice, output);
}

void SdlAudioBackend::SetVoicePaused(VoiceId voice, bool paused) {
    Lock lock(device_);
    mixer_.SetPaused(voice, paused);
}

void SdlAudioBackend::SeekVoice(VoiceId voice, double seconds) {
    Lock lock(device_);
    mixer_.Seek(voice, seconds);
}

void SdlAudioBackend::StopVoice(VoiceId voice) {
    Lock lock(device_);
    mixer_.Stop(voice);
}

}  // namespace hexisle
