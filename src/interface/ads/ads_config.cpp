// AdsConfig: reading the file and the variables, and the forms of the values.
#include "interface/ads/ads_config.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/core/log.hpp"
#include "platform/json/json.hpp"

namespace hexisle {
namespace {

// Builds the advertising settings in layers: the JSON file fills an empty config, environment
// variables then replace what they set, and the final values are checked for form. The order
// matters, since a later layer overwrites an earlier one and the check must judge the value that
// will be used. Problems are logged and never stop the load.
constexpr std::size_t kAdUnitIdLength = 16;
constexpr std::size_t kSdkKeyLength = 86;
constexpr int kMaxFileDepth = 4;

void ReadFile(const std::filesystem::path& file, AdsConfig& config) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened leaves the config as it was, without a warning.
    if (!in)
        return;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const std::optional<Json> document = ParseLimited(text, kMaxFileDepth, &error);
    // Covers both a failed parse and valid JSON of another kind, such as an array; the parser's
    // message is added only when there is one.
    if (!document || !document->is_object()) {
        Log::Warning("Ads settings are not a JSON object: " + file.string() +
                     (error.empty() ? "" : ": " + error));
        return;
    }
    const auto member = [&](std::string_view key, std::string& out) {
        const auto found = document->find(key);
        // An absent member is silently left alone; only one of the wrong type is reported.
        if (found == document->end())
            return;
        if (!found->is_string()) {
            Log::Warning("Ads setting is not a string: " + std::string(key) + " in " +
                         file.string());
            return;
        }
        out = found->get<std::string>();
    };
    member(kSdkKeyMember, config.sdkKey);
    member(kRewardedUnitMember, config.rewardedAdUnitId);
    member(kInterstitialUnitMember, config.interstitialAdUnitId);
}

void ReadVariable(const EnvironmentReader& environment, const char* name, std::string& out) {
    // A variable set to an empty string counts as unset, so it cannot blank out a value from the
    // file.
    if (std::optional<std::string> value = environment(name); value && !value->empty())
        out = std::move(*value);
}

void WarnIfMalformed(bool wellFormed, std::string_view what) {
    if (!wellFormed)
        Log::Warning("Ads setting has the wrong form: " + std::string(what));
}

}  // namespace

std::filesystem::path AdsConfigFileBeside(const std::filesystem::path& islandFile) {
    // "data/island.json" gives "data/ads.json"; a bare file name gives just "ads.json".
    return islandFile.parent_path() / kAdsConfigFileName;
}

std::optional<std::string> ReadProcessEnvironment(const char* name) {
    if (const char* value = std::getenv(name))
        return std::string(value);
    return std::nullopt;
}

AdsConfig LoadAdsConfig(const std::filesystem::path& file, const EnvironmentReader& environment) {
    AdsConfig config;
    ReadFile(file, config);
    ReadVariable(environment, kSdkKeyVariable, config.sdkKey);
    ReadVariable(environment, kRewardedUnitVariable, config.rewardedAdUnitId);
    ReadVariable(environment, kInterstitialUnitVariable, config.interstitialAdUnitId);
    // Empty means not configured and passes without a warning. The messages name the member but
    // leave out its value.
    WarnIfMalformed(config.sdkKey.empty() || IsSdkKey(config.sdkKey), kSdkKeyMember);
    WarnIfMalformed(config.rewardedAdUnitId.empty() || IsAdUnitId(config.rewardedAdUnitId),
                    kRewardedUnitMember);
    WarnIfMalformed(config.interstitialAdUnitId.empty() || IsAdUnitId(config.interstitialAdUnitId),
                    kInterstitialUnitMember);
    return config;
}

bool IsAdUnitId(std::string_view id) noexcept {
    // The length is compared first, and uppercase A to F is rejected.
    return id.size() == kAdUnitIdLength && std::ranges::all_of(id, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool IsSdkKey(std::string_view key) noexcept {
    return key.size() == kSdkKeyLength && std::ranges::all_of(key, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      c == '_';
           });
}

}  // namespace hexisle
