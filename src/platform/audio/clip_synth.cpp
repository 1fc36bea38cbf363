// Additive and subtractive synthesis of short clips, summed in doubles and scaled to a peak.
#include "platform/audio/clip_synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/core/random.hpp"

namespace hexisle {
namespace {

// Builds sound samples in memory from a recipe, with no files read. SynthesiseClip checks the
// recipe, then lets AddTone and AddNoise each check their layer and add it into one shared mono
// buffer of doubles; ScaledToPeak turns that sum into floats and the clip takes them. Layer levels
// are therefore relative to one another, and the recipe's peak sets the final loudness.
// LoopingLowPassNoise shares the filter and the scaling but returns bare samples. Bad input throws
// std::invalid_argument.
constexpr float kMaxSeconds = 60.f;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// An RBJ biquad low-pass with a Butterworth Q: flat below the cut, no ringing.
class LowPass {
  public:
    // Needs a cut below half the sample rate, which both users check first: at exactly half,
    // sin(w) and so alpha fall to zero and the filter's feedback no longer dies away.
    LowPass(double cutHz, int sampleRate) {
        const double w = kTwoPi * cutHz / sampleRate;
        const double alpha = std::sin(w) / std::numbers::sqrt2;
        const double a0 = 1.0 + alpha;
        b0_ = (1.0 - std::cos(w)) / 2.0 / a0;
        b1_ = (1.0 - std::cos(w)) / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double operator()(double x) {
        // The coefficient for x2_ equals b0_, so the two inputs share one multiplication. Each
        // older value must be shifted before the newer one overwrites it.
        const double y = b0_ * (x + x2_) + b1_ * x1_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, b1_, a1_, a2_;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

void Check(bool ok, const std::string& name, const char* what) {
    if (!ok)
        throw std::invalid_argument(std::string("SynthesiseClip: ") + what + ": " + name);
}

// Zero passes; NaN and infinity do not.
bool NonNegative(float value) {
    return std::isfinite(value) && value >= 0.f;
}

// Raised-cosine edges times the exponential fall; `fromStart` and `toEnd` in seconds.
double EnvelopeAt(const Envelope& envelope, double fromStart, double toEnd, double decay) {
    // A zero span gives full level and avoids dividing by zero. With a span of 0.01 s, the edge is
    // 0 at 0 s, 0.5 at 0.005 s and 1 from 0.01 s on.
    const auto edge = [](double t, double span) {
        return span > 0.0 && t < span ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / span) : 1.0;
    };
    double level = edge(fromStart, envelope.attackSeconds) * edge(toEnd, envelope.releaseSeconds);
    if (decay > 0.0) {
        // The fall waits for the attack to finish. With sustain 0.25, the level one decay time
        // later is 0.25 + 0.75 * 0.368, about 0.53.
        const double fall = std::max(0.0, fromStart - envelope.attackSeconds);
        level *= envelope.sustain + (1.0 - envelope.sustain) * std::exp(-fall / decay);
    }
    return level;
}

void CheckEnvelope(const Envelope& envelope, const std::string& name) {
    Check(NonNegative(envelope.attackSeconds) && NonNegative(envelope.decaySeconds) &&
              NonNegative(envelope.releaseSeconds),
          name, "envelope time negative");
    Check(NonNegative(envelope.sustain) && envelope.sustain <= 1.f, name, "sustain out of range");
}

// The layer's frames inside the clip, or a refusal when it does not fit.
std::pair<std::size_t, std::size_t> Span(float start, float seconds, int rate,
                                         std::size_t clipFrames, const std::string& name) {
    // Must precede the casts, since a negative value has no valid frame index.
    Check(NonNegative(start) && NonNegative(seconds), name, "layer time negative");
    // Start and length round separately: 10.5 and 10.5 frames become 11 + 11 = 22, which a
    // 21-frame clip refuses.
    const auto first = static_cast<std::size_t>(std::lround(start * rate));
    const auto count = static_cast<std::size_t>(std::lround(seconds * rate));
    Check(first + count <= clipFrames, name, "layer runs past the clip's end");
    return {first, count};
}

void AddTone(std::vector<double>& mix, const ToneLayer& tone, int rate, const std::string& name) {
    CheckEnvelope(tone.envelope, name);
    Check(NonNegative(tone.level), name, "level negative");
    // An endHz of 0 means a steady pitch.
    const double endHz = tone.endHz == 0.f ? tone.hz : tone.endHz;
    const double nyquist = rate / 2.0;
    for (const Partial& partial : tone.partials) {
        Check(NonNegative(partial.level) && std::isfinite(partial.ratio) && partial.ratio > 0.f,
              name, "partial out of range");
        // The highest pitch of the sweep must stay under half the rate, or the partial would alias
        // to a wrong, lower pitch.
        const double top = std::max<double>(tone.hz, endHz) * partial.ratio;
        Check(std::isfinite(tone.hz) && tone.hz >= 1.f && endHz >= 1.0 && top < nyquist, name,
              "frequency out of range");
    }
    const auto [first, count] = Span(tone.startSeconds, tone.seconds, rate, mix.size(), name);
    // A one-frame layer divides by 1 instead of 0.
    const double last = count > 1 ? static_cast<double>(count - 1) : 1.0;
    for (const Partial& partial : tone.partials) {
        // Higher partials fade sooner: a 0.6 s decay becomes 0.2 s at ratio 3. Zero stays zero,
        // meaning no fall.
        const double decay = tone.envelope.decaySeconds / partial.ratio;
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double along = static_cast<double>(i) / last;
            // The glide is even in musical intervals, so 200 to 800 Hz passes 400 Hz halfway.
            const double hz = tone.hz * std::pow(endHz / tone.hz, along) * partial.ratio;
            const double fromStart = static_cast<double>(i) / rate;
            const double toEnd = static_cast<double>(count - 1 - i) / rate;
            mix[first + i] += tone.level * partial.level * std::sin(kTwoPi * phase) *
                              EnvelopeAt(tone.envelope, fromStart, toEnd, decay);
            // Phase is summed in cycles, frame by frame, because multiplying a changing frequency
            // by the elapsed time would bend the pitch wrongly. Dropping whole cycles keeps the
            // sine's argument small and precise.
            phase += hz / rate;
            phase -= std::floor(phase);
        }
    }
}

void AddNoise(std::vector<double>& mix, const NoiseLayer& noise, int rate,
              const std::string& name) {
    CheckEnvelope(noise.envelope, name);
    Check(NonNegative(noise.level), name, "level negative");
    Check(std::isfinite(noise.lowPassHz) && noise.lowPassHz >= 1.f && noise.lowPassHz < rate / 2.f,
          name, "low-pass out of range");
    const auto [first, count] = Span(noise.startSeconds, noise.seconds, rate, mix.size(), name);
    // Generator and filter belong to this layer, so its noise does not depend on the other layers.
    Random random(noise.seed);
    LowPass filter(noise.lowPassHz, rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double fromStart = static_cast<double>(i) / rate;
        const double toEnd = static_cast<double>(count - 1 - i) / rate;
        // The envelope comes after the filter, whose memory would otherwise smear the fades.
        mix[first + i] += noise.level * filter(random.Range(-1.f, 1.f)) *
                          EnvelopeAt(noise.envelope, fromStart, toEnd, noise.envelope.decaySeconds);
    }
}

std::vector<float> ScaledToPeak(const std::vector<double>& mix, double peak) {
    double loudest = 0.0;
    for (const double sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    // Quiet mixes are raised as well as loud ones lowered: a loudest sample of 2.5 with peak 0.5
    // gives a scale of 0.2. Pure silence stays silent instead of dividing by zero.
    const double scale = loudest > 0.0 ? peak / loudest : 0.0;
    std::vector<float> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [scale](double sample) { return static_cast<float>(sample * scale); });
    return samples;
}

}  // namespace

AudioClip SynthesiseClip(std::string name, const ClipRecipe& recipe) {
    const int rate = recipe.sampleRate;
    Check(rate >= 8000 && rate <= 192000, name, "sample rate out of range");
    Check(NonNegative(recipe.seconds) && recipe.seconds <= kMaxSeconds, name,
          "duration out of range");
    Check(std::isfinite(recipe.peak) && recipe.peak > 0.f && recipe.peak <= 1.f, name,
          "peak out of range");
    // Checked limits bound this buffer at 60 * 192000 frames; zero seconds gives an empty one.
    std::vector<double> mix(static_cast<std::size_t>(std::lround(recipe.seconds * rate)));
    for (const ToneLayer& tone : recipe.tones)
        AddTone(mix, tone, rate, name);
    for (const NoiseLayer& noise : recipe.noises)
        AddNoise(mix, noise, rate, name);
    return AudioClip::FromSamples(std::move(name), ScaledToPeak(mix, recipe.peak), rate);
}

std::vector<float> LoopingLowPassNoise(std::size_t frames, float lowPassHz, int sampleRate,
                                       std::uint32_t seed) {
    // Written as a negation so that NaN is refused too.
    if (!(lowPassHz >= 1.f && lowPassHz < sampleRate / 2.f))
        throw std::invalid_argument("LoopingLowPassNoise: low-pass out of range");
    Random random(seed);
    std::vector<double> white(frames);
    for (double& sample : white)
        sample = random.Range(-1.f, 1.f);
    // A first lap settles the filter on the loop's own tail, so the second starts where the
    // loop ends.
    LowPass filter(lowPassHz, sampleRate);
    for (const double sample : white)
        (void)filter(sample);
    std::vector<double> bed(frames);
    // Must reuse the filter just warmed up, since a fresh one would start from silence and click
    // at the seam.
    for (std::size_t i = 0; i < frames; ++i)
        bed[i] = filter(white[i]);
    return ScaledToPeak(bed, 1.0);
}

}  // namespace hexisle
