// VideoAd's object and the reward buttons' ties, made once per scene build.
#include "content/ads_content.hpp"

#include <string>
#include <system_error>

#include "content/island_loader.hpp"
#include "interface/ads/ads_config.hpp"
#include "interface/ads/rewarded_ad_tie.hpp"
#include "interface/ads/video_ad.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"

namespace hexisle {

// The error_code overload reports a failed file check as false instead of throwing, so an
// unreadable path falls back to the default island like an empty one.
std::filesystem::path AdsConfigFileFor(const IslandData& island) {
    std::error_code error;
    const std::filesystem::path file(island.source);
    const bool hasFile = !island.source.empty() && std::filesystem::is_regular_file(file, error);
    return AdsConfigFileBeside(hasFile ? file : DefaultIslandPath());
}

void AddVideoAd(World& world, const IslandData& island,
                const std::vector<Ref<Button>>& rewardButtons) {
    auto& ads = world.CreateObject(std::string(kVideoAdName)).AddComponent<VideoAd>();
    // Settings are resolved per island, so each island file can have its own beside it.
    ads.Configure(LoadAdsConfig(AdsConfigFileFor(island)));
    // The references may outlive their buttons. One whose button is gone is skipped and gets no
    // entry in RewardLists.
    for (const Ref<Button>& button : rewardButtons)
        if (Button* live = button.get())
            ads.RewardLists.push_back({TieToRewardedAd(*live), false});
}

}  // namespace hexisle
