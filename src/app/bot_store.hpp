// BotStore: when the bot buys a worker upgrade and how: the rule that keeps coins for hexes, and
// the tap on the store cell's buy button once the store's panel has opened for the worker.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "interface/store/upgrade_type.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class BuildStoreLogic;
class BuildUi;
class BuildUiCell;
class World;

// An upgrade is worth buying when the coins cover it and either no hex for sale can be paid or
// the price is at most `shareOfCoins` of the coins, so hex purchases are never starved.
[[nodiscard]] bool WorthBuying(std::int32_t price, std::int32_t coins, bool hexAffordable,
                               float shareOfCoins) noexcept;

enum class StoreStep { Pending, Bought, Failed };

struct StoreChoice {
    UpgradeType type = UpgradeType::inventory;
    std::int32_t cost = 0;
};

// Contract:
// - Find looks the store volume up once; an island without one never shops.
// - Choose reads the panel's cells (price of the next level, a next level exists); the cheapest
//   cell worth buying wins, the backpack on a tie.
// - Act taps only a buy button that the panel shows, as a player's finger would.
class BotStore {
  public:
    static constexpr float kDefaultShareOfCoins = 0.25f;
    static constexpr double kDefaultBuySeconds = 1.5;

    struct Settings {
        float shareOfCoins = kDefaultShareOfCoins;
        double buySeconds = kDefaultBuySeconds;  // after arrival, for the panel and the tap
    };

    BotStore() = default;
    explicit BotStore(Settings settings) : settings_(settings) {}

    void Find(World& world);
    [[nodiscard]] bool HasStore() const noexcept { return static_cast<bool>(volume_); }
    // Where the worker stands to open the panel.
    [[nodiscard]] glm::vec3 position() const;

    [[nodiscard]] std::optional<StoreChoice> Choose(std::int32_t coins, bool hexAffordable) const;
    // Remembers the level the purchase must raise.
    void Begin(UpgradeType type);
    // Each frame after arrival.
    [[nodiscard]] StoreStep Act(double waitedSeconds);

  private:
    [[nodiscard]] BuildUiCell* CellOf(UpgradeType type) const;

    Settings settings_{};
    bool searched_ = false;
    Ref<BuildStoreLogic> volume_;
    UpgradeType type_ = UpgradeType::inventory;
    std::int32_t startLevel_ = 0;
};

}  // namespace hexisle
