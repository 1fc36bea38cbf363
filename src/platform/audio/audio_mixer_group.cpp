// AudioMixerGroup: shared bus state and the volume down its chain of parents.
#include "platform/audio/audio_mixer_group.hpp"

#include <algorithm>
#include <cmath>

namespace hexisle {

AudioMixerGroup AudioMixerGroup::Create(std::string name, AudioMixerGroup parent) {
    auto data = std::make_shared<Data>();
    data->name = std::move(name);
    data->parent = std::move(parent.data_);
    return AudioMixerGroup(std::move(data));
}

const std::string& AudioMixerGroup::name() const noexcept {
    static const std::string kNone;
    return data_ ? data_->name : kNone;
}

AudioMixerGroup AudioMixerGroup::parent() const {
    return data_ ? AudioMixerGroup(data_->parent) : AudioMixerGroup();
}

void AudioMixerGroup::SetVolume(float volume) noexcept {
    if (data_ && std::isfinite(volume))
        data_->volume = std::clamp(volume, 0.f, 1.f);
}

void AudioMixerGroup::SetMuted(bool muted) noexcept {
    if (data_)
        data_->muted = muted;
}

float AudioMixerGroup::effectiveVolume() const noexcept {
    float volume = 1.f;
    // A parent chain is built from existing groups only, so it cannot loop.
    for (const Data* group = data_.get(); group; group = group->parent.get()) {
        if (group->muted)
            return 0.f;
        volume *= group->volume;
    }
    return volume;
}

}  // namespace hexisle
