// The Web Audio bridge: a script processor node that asks the mixer for each block.
#include "web/web_audio_backend.hpp"

#include <span>

#include <emscripten.h>

#include "platform/core/log.hpp"

// clang-format off
// A suspended output, its sample rate returned (0 without Web Audio); the page's first touch
// resumes it (Module.hexisleStartAudio).
EM_JS(int, hexisle_audio_open, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context)
        return 0;
    const context = new Context();
    Module.hexisleAudio = context;
    Module.hexisleStartAudio = () => context.resume();
    return context.sampleRate;
});

// Pulls each block of the output from `backend`.
EM_JS(void, hexisle_audio_connect, (void* backend), {
    const context = Module.hexisleAudio;
    const frames = 2048;
    const node = context.createScriptProcessor(frames, 0, 2);
    const buffer = _malloc(frames * 2 * 4);
    node.onaudioprocess = (event) => {
        const out = event.outputBuffer;
        const count = out.length;
        _hexisle_audio_fill(backend, buffer, count);
        const left = out.getChannelData(0);
        const right = out.getChannelData(1);
        const first = buffer >> 2;
        for (let i = 0; i < count; ++i) {
            // The mixer has written interleaved samples: frame i has its left one at 2 * i and its
            // right one just after. The index counts floats, not bytes, which is why the address
            // was shifted by 2.
            left[i] = HEAPF32[first + 2 * i];
            right[i] = HEAPF32[first + 2 * i + 1];
        }
    };
    node.connect(context.destination);
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void hexisle_audio_fill(void* backend, float* stereo, int frames) {
    // The pointer comes back from the page untyped, so the cast has to name the very type that
    // Open handed over.
    static_cast<hexisle::WebAudioBackend*>(backend)->Fill(stereo, frames);
}

namespace hexisle {

// Opens the output first, because the mixer is built with the sample rate that the browser
// reports.
std::unique_ptr<WebAudioBackend> WebAudioBackend::Open() {
    const int rate = hexisle_audio_open();
    if (rate <= 0) {
        Log::ProgramWarning("No Web Audio in this browser, the game stays silent");
        return nullptr;
    }
    auto backend = std::make_unique<WebAudioBackend>(rate);
    // Connected last, so that the first block finds a finished backend. The address stays good
    // when the unique_ptr is moved to the caller, since the object itself does not move.
    hexisle_audio_connect(backend.get());
    return backend;
}

void WebAudioBackend::Fill(float* stereo, int frames) {
    // A frame is two floats: 2048 frames make a span of 4096, which is what the buffer in
    // hexisle_audio_connect holds.
    mixer_.Mix(std::span<float>(stereo, static_cast<std::size_t>(frames) * 2));
}

void WebAudioBackend::StartVoice(VoiceId voice, const AudioClip& clip, const VoiceOutput& output,
                                 double startSeconds) {
    // Sound leaves through Fill alone, so a voice change is heard no earlier than the next block.
    mixer_.Start(voice, clip, output, startSeconds);
}

void WebAudioBackend::UpdateVoice(VoiceId voice, const VoiceOutput& output) {
    mixer_.Update(voice, output);
}

void WebAudioBackend::SetVoicePaused(VoiceId voice, bool paused) {
    mixer_.SetPaused(voice, paused);
}

void WebAudioBackend::SeekVoice(VoiceId voice, double seconds) {
    mixer_.Seek(voice, seconds);
}

void WebAudioBackend::StopVoice(VoiceId voice) {
    mixer_.Stop(voice);
}

}  // namespace hexisle
