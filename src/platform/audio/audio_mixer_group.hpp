// AudioMixerGroup: a shared handle to a named bus whose volume and mute apply to its sources.
#pragma once

#include <memory>
#include <string>

namespace hexisle {

// Groups nest: a source's loudness is multiplied by its group's volume and every ancestor's.
// Copies share the group; a default-made handle is no group and counts as full volume.
class AudioMixerGroup {
  public:
    AudioMixerGroup() = default;
    [[nodiscard]] static AudioMixerGroup Create(std::string name, AudioMixerGroup parent = {});

    [[nodiscard]] explicit operator bool() const noexcept { return data_ != nullptr; }
    [[nodiscard]] const std::string& name() const noexcept;
    [[nodiscard]] AudioMixerGroup parent() const;

    // Linear, clamped to 0..1; non-finite values are ignored.
    void SetVolume(float volume) noexcept;
    [[nodiscard]] float volume() const noexcept { return data_ ? data_->volume : 1.f; }
    void SetMuted(bool muted) noexcept;
    [[nodiscard]] bool muted() const noexcept { return data_ && data_->muted; }

    // This group's volume times its ancestors', 0 when any of them is muted.
    [[nodiscard]] float effectiveVolume() const noexcept;

    friend bool operator==(const AudioMixerGroup& a, const AudioMixerGroup& b) noexcept {
        return a.data_ == b.data_;
    }

  private:
    struct Data {
        std::string name;
        std::shared_ptr<Data> parent;
        float volume = 1.f;
        bool muted = false;
    };

    explicit AudioMixerGroup(std::shared_ptr<Data> data) : data_(std::move(data)) {}

    std::shared_ptr<Data> data_;
};

}  // namespace hexisle
