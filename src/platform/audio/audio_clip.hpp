// AudioClip: a shared, immutable run of samples with its name and rate; copies share the data.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace hexisle {

class AudioClip {
  public:
    // No clip, as an unset designer field reads.
    AudioClip() = default;

    // Interleaved samples in -1..1. Throws std::invalid_argument (naming the clip) on a rate
    // outside 1..384000, a channel count other than 1 or 2, a sample count that is not a whole
    // number of frames, or a sample that is not finite.
    [[nodiscard]] static AudioClip FromSamples(std::string name, std::vector<float> samples,
                                               int sampleRate, int channels = 1);

    [[nodiscard]] explicit operator bool() const noexcept { return data_ != nullptr; }
    [[nodiscard]] bool IsNone() const noexcept { return data_ == nullptr; }

    [[nodiscard]] const std::string& name() const noexcept;
    [[nodiscard]] std::span<const float> samples() const noexcept;
    [[nodiscard]] int sampleRate() const noexcept { return data_ ? data_->sampleRate : 0; }
    [[nodiscard]] int channels() const noexcept { return data_ ? data_->channels : 0; }
    [[nodiscard]] std::size_t frameCount() const noexcept;
    [[nodiscard]] double lengthSeconds() const noexcept;

    // Identity: two handles are equal when they share the same data.
    friend bool operator==(const AudioClip& a, const AudioClip& b) noexcept {
        return a.data_ == b.data_;
    }

  private:
    struct Data {
        std::string name;
        std::vector<float> samples;
        int sampleRate = 0;
        int channels = 1;
    };

    explicit AudioClip(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    std::shared_ptr<const Data> data_;
};

}  // namespace hexisle
