// AudioSystem: the voices of every audio source, their play positions and the backend they go to.
#pragma once

#include <map>
#include <memory>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer_group.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

// How a source wants one voice mixed.
struct VoiceMix {
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool mute = false;
    AudioMixerGroup group;
};

// Positions advance at the start of each frame by the real frame time times the pitch: sound
// goes on while the game clock is stopped, as players expect from a paused game's music. A
// clip that does not loop ends when its position reaches its length.
class AudioSystem : public WorldSystem {
  public:
    // Starts with a silent backend that records nothing; the desktop installs its device.
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // Voices already playing are not moved to the new backend; they end where they are.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    [[nodiscard]] AudioBackend& backend() noexcept { return *backend_; }

    [[nodiscard]] VoiceId Start(const AudioClip& clip, const VoiceMix& mix, double startSeconds);
    void SetMix(VoiceId voice, const VoiceMix& mix);
    void SetPaused(VoiceId voice, bool paused);
    void Seek(VoiceId voice, double seconds);
    void Stop(VoiceId voice);

    // Alive: started and neither stopped nor ended. Playing: alive and not paused.
    [[nodiscard]] bool IsAlive(VoiceId voice) const noexcept {
        return voices_.contains(voice.value);
    }
    [[nodiscard]] bool IsPlaying(VoiceId voice) const noexcept;
    [[nodiscard]] bool IsPaused(VoiceId voice) const noexcept;
    [[nodiscard]] double Position(VoiceId voice) const noexcept;
    [[nodiscard]] std::size_t voiceCount() const noexcept { return voices_.size(); }

    void BeginFrame() override;
    void OnQuit() override;

  private:
    struct Voice {
        AudioClip clip;
        VoiceMix mix;
        VoiceOutput sent;
        double position = 0.0;
        bool paused = false;
    };

    [[nodiscard]] static VoiceOutput OutputOf(const VoiceMix& mix) noexcept;
    void Advance(double seconds);

    std::unique_ptr<AudioBackend> backend_;
    std::map<std::uint64_t, Voice> voices_;  // in start order, so backends hear a steady order
    std::uint64_t nextVoice_ = 1;
};

}  // namespace hexisle
