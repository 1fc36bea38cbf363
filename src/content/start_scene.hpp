// The start scene (build index 0): the loader that brings in the game scene, the loading screen,
// the first run's consent window and the rating prompt, wired as a scene designer would.
#pragma once

#include <string_view>

namespace hexisle {

class World;

inline constexpr int kStartSceneIndex = 0;
inline constexpr std::string_view kStartSceneName = "Start";

inline constexpr std::string_view kGameManagerName = "GameManager";
inline constexpr std::string_view kStartCameraName = "StartCamera";
inline constexpr std::string_view kStartCanvasName = "StartCanvas";
inline constexpr std::string_view kLoadingCanvasName = "LoadingCanvas";
inline constexpr std::string_view kLoadScreenName = "LoadScreen";
inline constexpr std::string_view kLoadingTextName = "LoadingText";
inline constexpr std::string_view kPrivacyWindowName = "PrivacyWindow";
inline constexpr std::string_view kRatingCanvasName = "RatingCanvas";
inline constexpr std::string_view kRateUsName = "RateUs";

// Scene paths for taps from scripts and tests.
inline constexpr std::string_view kLoadScreenPath = "LoadingCanvas/LoadScreen";
inline constexpr std::string_view kLoadingTextPath = "LoadingCanvas/LoadScreen/LoadingText";
inline constexpr std::string_view kPrivacyWindowPath = "LoadingCanvas/PrivacyWindow";
inline constexpr std::string_view kPrivacyAcceptButtonPath = "LoadingCanvas/PrivacyWindow/OkButton";
inline constexpr std::string_view kPrivacyPolicyButtonPath =
    "LoadingCanvas/PrivacyWindow/PolicyButton";
inline constexpr std::string_view kRateButtonPath = "RatingCanvas/RateUs/RateButton";
inline constexpr std::string_view kRateCloseButtonPath = "RatingCanvas/RateUs/CloseButton";

// Registers the scene under kStartSceneIndex. Loading it brings in the game scene (build index
// 1, registered apart) after the loader's wait; the start scene stays loaded, so its rating
// prompt serves the game.
void RegisterStartScene(World& world);

// How the game starts: the engine set-up of PrepareGameWorld, then the start scene loaded now.
// Both scenes must be registered. The caller then steps frames; the island comes in after the
// loader's wait and its registry's start-up.
void OpenStartScene(World& world);

}  // namespace hexisle
