// Ten bot minutes on the shipped island from a fresh store, every voice the game starts
// rendered offline through the desktop's mixer as its device would pull it: the master bus
// never passes -3 dBFS, so no sample clips, while the game is clearly heard.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/audio/sdl_audio_backend.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/peak_limiter.hpp"
#include "platform/audio/voice_mixer.hpp"
#include "run_rig.hpp"

namespace hexisle::integration {
namespace {

constexpr int kRate = SdlAudioBackend::kPreferredRate;
constexpr std::size_t kBlockFrames = 1024;
const float kMinus3Dbfs = std::pow(10.f, -3.f / 20.f);

// Before each change it mixes up to the world's real time, as the device thread would have by
// then, and keeps only the figures the test reads.
class RenderingBackend final : public AudioBackend {
  public:
    explicit RenderingBackend(const World& world) : world_(world) {}

    void StartVoice(VoiceId voice, const AudioClip& clip, const VoiceOutput& output,
                    double startSeconds) override {
        RenderToNow();
        ++starts_[clip.name()];
        mixer_.Start(voice, clip, output, startSeconds);
    }
    void UpdateVoice(VoiceId voice, const VoiceOutput& output) override {
        RenderToNow();
        mixer_.Update(voice, output);
    }
    void SetVoicePaused(VoiceId voice, bool paused) override {
        RenderToNow();
        mixer_.SetPaused(voice, paused);
    }
    void SeekVoice(VoiceId voice, double seconds) override {
        RenderToNow();
        mixer_.Seek(voice, seconds);
    }
    void StopVoice(VoiceId voice) override {
        RenderToNow();
        mixer_.Stop(voice);
    }

    void RenderToNow() {
        const auto due = std::llround(world_.clock().unscaledTime() * kRate);
        while (rendered_ < due) {
            const auto frames = std::min<std::int64_t>(due - rendered_, kBlockFrames);
            const std::span<float> block(buffer_.data(), static_cast<std::size_t>(frames) * 2);
            mixer_.Mix(block);
            for (const float sample : block) {
                peak_ = std::max(peak_, std::abs(sample));
                loudSamples_ += std::abs(sample) > kMasterBusLimiter.threshold;
            }
            rendered_ += frames;
        }
    }

    [[nodiscard]] float peak() const { return peak_; }
    [[nodiscard]] double seconds() const { return static_cast<double>(rendered_) / kRate; }
    [[nodiscard]] std::int64_t loudSamples() const { return loudSamples_; }
    [[nodiscard]] int starts(const std::string& clip) const {
        const auto it = starts_.find(clip);
        return it == starts_.end() ? 0 : it->second;
    }
    [[nodiscard]] const std::map<std::string, int>& allStarts() const { return starts_; }

  private:
    const World& world_;
    VoiceMixer mixer_{kRate, kMasterBusLimiter};
    std::vector<float> buffer_ = std::vector<float>(kBlockFrames * 2);
    std::int64_t rendered_ = 0;
    float peak_ = 0.f;
    std::int64_t loudSamples_ = 0;
    std::map<std::string, int> starts_;
};

TEST(BotMix, TenBotMinutesThroughTheMixerNeverPassMinus3Dbfs) {
    TempDir dir("bot_mix");
    const RunOptions options = OptionsIn(dir.path(), true);
    GameSession game(options, GameSession::LoadIsland(options));
    game.world().System<SettingsSystem>().store().SetInt(PrivacyPolicyWindow::kPrivacyKey,
                                                         PrivacyPolicyWindow::kAccepted);
    // Installed where the desktop installs its device: after the start scene is made, before
    // the island's first frame.
    auto rendering = std::make_unique<RenderingBackend>(game.world());
    RenderingBackend& mix = *rendering;
    game.world().System<AudioSystem>().SetBackend(std::move(rendering));
    StepUntilIslandIsUp(game.world());

    (void)PlayBot(game.world(), game.cellSize(), 10.0);
    mix.RenderToNow();

    std::cout << "[ mix      ] " << mix.seconds() << " s rendered, peak " << mix.peak() << " ("
              << 20.0 * std::log10(mix.peak()) << " dBFS), " << mix.loudSamples()
              << " samples in the limiter's knee; voices started:";
    for (const auto& [clip, count] : mix.allStarts())
        std::cout << " " << clip << " " << count << ";";
    std::cout << "\n";
    EXPECT_GE(mix.seconds(), 600.0);
    EXPECT_LE(mix.peak(), kMinus3Dbfs);
    EXPECT_GT(mix.peak(), 0.1f) << "the game was heard";
    EXPECT_EQ(mix.starts("sea"), 1) << "the sea loops from the start";
    for (const char* effect : {"hex bought", "piece picked", "piece put", "footsteps"})
        EXPECT_GT(mix.starts(effect), 0) << effect;
}

}  // namespace
}  // namespace hexisle::integration
