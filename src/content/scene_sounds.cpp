// SceneSounds: a soft palette of plucks, chimes and thuds, made once from recipes.
#include "content/scene_sounds.hpp"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "content/sea_ambience.hpp"
#include "platform/audio/clip_synth.hpp"

namespace hexisle {
namespace {

// A sine with faint second and third harmonics: round like a marimba, never buzzy.
constexpr std::array<Partial, 3> kMellow{{{1.f, 1.f}, {2.f, 0.25f}, {3.f, 0.08f}}};
// Inharmonic partials of a small bell, for coins.
constexpr std::array<Partial, 3> kBell{{{1.f, 1.f}, {2.76f, 0.3f}, {5.4f, 0.1f}}};
// Odd harmonics falling fast, a softened triangle: warm for a building standing up.
constexpr std::array<Partial, 3> kWarm{{{1.f, 1.f}, {3.f, 0.11f}, {5.f, 0.04f}}};

ToneLayer Note(float start, float hz, float seconds, float decay, std::span<const Partial> timbre,
               float level = 1.f) {
    return {.startSeconds = start,
            .seconds = seconds,
            .hz = hz,
            .level = level,
            .envelope = {.attackSeconds = 0.004f, .decaySeconds = decay, .releaseSeconds = 0.03f},
            .partials = {timbre.begin(), timbre.end()}};
}

AudioClip Notes(std::string name, float seconds, float peak, std::vector<ToneLayer> notes) {
    return SynthesiseClip(std::move(name),
                          {.seconds = seconds, .peak = peak, .tones = std::move(notes)});
}

// A heel on sand: a low-passed noise burst over a dull falling sine, both gone in a tenth of a
// second.
void AddStep(ClipRecipe& recipe, float start, float hz, std::uint32_t seed) {
    const Envelope quick{.attackSeconds = 0.003f, .decaySeconds = 0.025f, .releaseSeconds = 0.03f};
    recipe.noises.push_back({.startSeconds = start,
                             .seconds = 0.12f,
                             .lowPassHz = 420.f,
                             .envelope = quick,
                             .seed = seed});
    recipe.tones.push_back({.startSeconds = start,
                            .seconds = 0.12f,
                            .hz = hz,
                            .endHz = hz * 0.6f,
                            .level = 0.6f,
                            .envelope = quick});
}

// Left and right steps a little apart in pitch, one every 0.4 s while the loop runs.
AudioClip Footsteps() {
    ClipRecipe recipe{.seconds = 0.8f, .peak = 0.12f};
    AddStep(recipe, 0.f, 95.f, 11);
    AddStep(recipe, 0.4f, 85.f, 12);
    return SynthesiseClip("footsteps", recipe);
}

}  // namespace

SceneSounds MakeSceneSounds() {
    SceneSounds sounds;
    // Three chimes, the root, its fifth and its octave: a hex is ours.
    sounds.hexBought = Notes(
        "hex bought", 0.75f, 0.34f,
        {Note(0.f, 523.25f, 0.5f, 0.22f, kMellow), Note(0.09f, 783.99f, 0.5f, 0.24f, kMellow, 0.9f),
         Note(0.18f, 1046.5f, 0.55f, 0.28f, kMellow, 0.7f)});
    // A major chord rolled upwards: something new stands on the island.
    sounds.buildingOpens = Notes(
        "building opens", 0.9f, 0.32f,
        {Note(0.f, 261.63f, 0.75f, 0.35f, kWarm), Note(0.06f, 329.63f, 0.75f, 0.35f, kWarm, 0.85f),
         Note(0.12f, 392.f, 0.75f, 0.38f, kWarm, 0.75f)});
    // Two small bells, the second higher: coins paid for a purchase.
    sounds.cash = Notes(
        "cash", 0.45f, 0.28f,
        {Note(0.f, 1318.5f, 0.35f, 0.16f, kBell), Note(0.07f, 1760.f, 0.37f, 0.18f, kBell, 0.8f)});
    // Plays on every collect pass at a building, so it is among the quietest and shortest.
    ToneLayer pluck = Note(0.f, 880.f, 0.12f, 0.035f, kMellow);
    pluck.endHz = 820.f;
    sounds.piecePicked = Notes("piece picked", 0.12f, 0.16f, {pluck});
    // A light coin tick as each piece lands in the backpack; they come in quick runs.
    sounds.piecePut = Notes("piece put", 0.14f, 0.14f, {Note(0.f, 1568.f, 0.14f, 0.045f, kBell)});
    sounds.footsteps = Footsteps();
    sounds.sea = MakeSeaAmbience();
    return sounds;
}

}  // namespace hexisle
