// AdsConfig: the advertising account (SDK key and the two ad unit identifiers), read from a file
// beside the island data and from environment variables; never written into the code.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hexisle {

struct AdsConfig {
    std::string sdkKey;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
};

inline constexpr std::string_view kAdsConfigFileName = "ads.json";
inline constexpr std::string_view kSdkKeyMember = "sdkKey";
inline constexpr std::string_view kRewardedUnitMember = "rewardedAdUnitId";
inline constexpr std::string_view kInterstitialUnitMember = "interstitialAdUnitId";
inline constexpr const char* kSdkKeyVariable = "HEXISLE_ADS_SDK_KEY";
inline constexpr const char* kRewardedUnitVariable = "HEXISLE_ADS_REWARDED_UNIT";
inline constexpr const char* kInterstitialUnitVariable = "HEXISLE_ADS_INTERSTITIAL_UNIT";

// Where the settings file lives: in the folder of the island file.
[[nodiscard]] std::filesystem::path AdsConfigFileBeside(const std::filesystem::path& islandFile);

// A variable's value; none when it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;
[[nodiscard]] std::optional<std::string> ReadProcessEnvironment(const char* name);

// The file's members, then each variable that is set and not empty on top of them. A missing
// file is not an error (the variables may carry everything); a file that is not a JSON object,
// or a member that is not a string, logs a warning and gives nothing. A value of the wrong form
// (see below) logs a warning and is kept: the SDK has the last word on it.
[[nodiscard]] AdsConfig LoadAdsConfig(
    const std::filesystem::path& file,
    const EnvironmentReader& environment = ReadProcessEnvironment);

// 16 lowercase hexadecimal digits.
[[nodiscard]] bool IsAdUnitId(std::string_view id) noexcept;
// 86 letters, digits or underscores.
[[nodiscard]] bool IsSdkKey(std::string_view key) noexcept;

}  // namespace hexisle
