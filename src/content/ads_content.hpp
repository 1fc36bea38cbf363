// The rewarded advertisement in the game scene: VideoAd configured from the account settings and
// tied to the offers' reward buttons.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "content/island_data.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Button;
class World;

inline constexpr std::string_view kVideoAdName = "VideoAd";

// The settings file beside the island's file; beside the shipped island for an island that has
// no file (a generated one).
[[nodiscard]] std::filesystem::path AdsConfigFileFor(const IslandData& island);

// A root object that survives scene loads; a rebuilt scene's copy gives way to the first.
void AddVideoAd(World& world, const IslandData& island,
                const std::vector<Ref<Button>>& rewardButtons);

}  // namespace hexisle
