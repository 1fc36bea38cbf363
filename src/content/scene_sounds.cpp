// SceneSounds: one tone per effect, pitched so they are told apart by ear.
#include "content/scene_sounds.hpp"

#include <string>

#include "platform/audio/tone_generator.hpp"

namespace hexisle {
namespace {

// Generates the island's sound effects as short tones, each described by a waveform, a start and
// an end frequency and a length. Tone gathers these into the generator's settings, and
// MakeSceneSounds calls it once for each clip.
AudioClip Tone(std::string name, Waveform waveform, float hertz, float endHertz, float seconds) {
    ToneSettings tone;
    tone.waveform = waveform;
    tone.frequencyHz = hertz;
    tone.endFrequencyHz = endHertz;
    tone.seconds = seconds;
    return GenerateTone(std::move(name), tone);
}

}  // namespace

SceneSounds MakeSceneSounds() {
    SceneSounds sounds;
    // Rises an octave, from 440 to 880 Hz; the next tone also rises an octave, but starts lower
    // and uses another waveform.
    sounds.hexBought = Tone("hex bought", Waveform::Triangle, 440.f, 880.f, 0.3f);
    sounds.buildingOpens = Tone("building opens", Waveform::Square, 330.f, 660.f, 0.4f);
    sounds.cash = Tone("cash", Waveform::Sine, 1320.f, 1760.f, 0.15f);
    sounds.piecePicked = Tone("piece picked", Waveform::Sine, 990.f, 0.f, 0.08f);
    sounds.piecePut = Tone("piece put", Waveform::Triangle, 660.f, 0.f, 0.06f);
    sounds.footsteps = Tone("footsteps", Waveform::Noise, 200.f, 0.f, 0.4f);
    return sounds;
}

}  // namespace hexisle
