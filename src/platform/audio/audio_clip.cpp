// AudioClip creation checks and derived values.
#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hexisle {
namespace {
// Checks raw samples once at creation and then reads them through a shared block that nothing
// changes. FromSamples rejects bad input before it allocates, so the readers below can divide by
// the channel count and rate unchecked. A handle with no data answers with an empty name, no
// samples and zero length.
constexpr int kMaxSampleRate = 384000;
}  // namespace

AudioClip AudioClip::FromSamples(std::string name, std::vector<float> samples, int sampleRate,
                                 int channels) {
    if (sampleRate < 1 || sampleRate > kMaxSampleRate)
        throw std::invalid_argument("AudioClip sample rate out of range: " + name);
    if (channels != 1 && channels != 2)
        throw std::invalid_argument("AudioClip needs 1 or 2 channels: " + name);
    // A frame holds one sample per channel: 7 samples with 2 channels leave half a frame over and
    // are refused. An empty list passes and gives a clip of length 0.
    if (samples.size() % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument("AudioClip samples are not whole frames: " + name);
    if (!std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }))
        throw std::invalid_argument("AudioClip sample is not finite: " + name);
    auto data = std::make_shared<Data>();
    data->name = std::move(name);
    data->samples = std::move(samples);
    data->sampleRate = sampleRate;
    data->channels = channels;
    return AudioClip(std::move(data));
}

const std::string& AudioClip::name() const noexcept {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kNone;
    return data_ ? data_->name : kNone;
}

std::span<const float> AudioClip::samples() const noexcept {
    return data_ ? std::span<const float>(data_->samples) : std::span<const float>();
}

std::size_t AudioClip::frameCount() const noexcept {
    return data_ ? data_->samples.size() / static_cast<std::size_t>(data_->channels) : 0;
}

double AudioClip::lengthSeconds() const noexcept {
    return data_ ? static_cast<double>(frameCount()) / data_->sampleRate : 0.0;
}

}  // namespace hexisle
