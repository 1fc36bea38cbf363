// What the whole-game tests share: a private store folder and a game session on the shipped
// island started in it through the start scene, as `hexisle --data-dir DIR` would.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>

#include "app/game_session.hpp"
#include "app/headless_runs.hpp"
#include "frame/save_manager.hpp"
#include "interface/ads/video_ad.hpp"
#include "interface/offers/pop_up_increase.hpp"
#include "interface/startup/privacy_policy_window.hpp"
#include "platform/core/log.hpp"
#include "platform/json/json.hpp"
#include "platform/settings/settings_system.hpp"
#include "world/hex_manager.hpp"

namespace hexisle::integration {

// A fresh folder under the temporary directory, removed with everything in it at the end.
class TempDir {
  public:
    explicit TempDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("hexisle_" + name + "_" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline RunOptions OptionsIn(const std::filesystem::path& dataDir, bool fresh) {
    RunOptions options;
    options.dataDir = dataDir;
    options.fresh = fresh;
    options.seed = 1;
    return options;
}

inline void StepFrames(World& world, int frames) {
    for (int frame = 0; frame < frames; ++frame)
        world.Step(kHeadlessFrameSeconds);
}

// The island is up once its registry has finished its start-up, after the loader's wait.
inline constexpr int kIslandUpFrameLimit = 600;

[[nodiscard]] inline bool IslandIsUp() {
    const HexManager* registry = HexManager::Instance();
    return registry && registry->isInitialized;
}

inline void StepUntilIslandIsUp(World& world) {
    for (int frame = 0; frame < kIslandUpFrameLimit && !IslandIsUp(); ++frame)
        world.Step(kHeadlessFrameSeconds);
    if (!IslandIsUp())
        throw std::runtime_error("The island is not up 10 s after the start");
}

// The game started through the start scene as `hexisle --data-dir DIR` starts it, stepped until
// the island is up, so the game has had its first frames only. The consent counts as given on
// an earlier run, so no window stops the clock under a test; tests of the window itself open
// their own session.
inline std::unique_ptr<GameSession> StartGame(const std::filesystem::path& dataDir, bool fresh) {
    const RunOptions options = OptionsIn(dataDir, fresh);
    auto game = std::make_unique<GameSession>(options, GameSession::LoadIsland(options));
    game->world().System<SettingsSystem>().store().SetInt(PrivacyPolicyWindow::kPrivacyKey,
                                                          PrivacyPolicyWindow::kAccepted);
    StepUntilIslandIsUp(game->world());
    return game;
}

// Diagnostics the game writes at error level by design: the registry's count of bought hexes
// without a building (a bare number), each save read at start (its key and size), a stock's
// chunk line ("0 / 1 / 2"), the increase offer's button line and the advertisement flow. Every
// other error line is a fault.
inline bool IsFault(const LogLine& line) {
    if (line.level != LogLevel::Error)
        return false;
    static const std::regex designed(R"(\d+|\d+ / \d+ / \d+)");
    if (std::regex_match(line.message, designed))
        return false;
    for (const std::string_view flow :
         {SaveManager::kLoadedLog, VideoAd::kInitLog, VideoAd::kLoadLog, VideoAd::kAdReadyLog,
          VideoAd::kFailLoadLog, VideoAd::kDisplayFailLog, VideoAd::kLoadedLog, VideoAd::kHiddenLog,
          VideoAd::kRewardLog, VideoAd::kShowAdLog, PopUpIncrease::kButtonLog})
        if (line.message.starts_with(flow))
            return false;
    return true;
}

}  // namespace hexisle::integration
