// PlayerConfig: the worker's stored progress: bought hexes, walking speed level and backpack
// capacity level, each read from and written to the settings store on every use.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/singleton.hpp"
#include "platform/scene/ref.hpp"
#include "production/i_bought_hexes.hpp"

namespace hexisle {

class Character;

// Contract: the levels index `speed` and MaxCountResInventory and are not bounded here; the
// upgrade store never raises one past its table's last entry. A fresh store reads 0 for all.
class PlayerConfig : public Singleton<PlayerConfig>, public IBoughtHexes {
  public:
    static constexpr std::string_view kClassName = "PlayerConfig";
    static constexpr std::string_view kOpenHexesKey = "PlayerHexes";
    static constexpr std::string_view kSpeedLevelKey = "PlayerSpeedLevel";
    static constexpr std::string_view kResInventoryLevelKey = "PlayerResInventoryLevel";

    // Designer-set.
    Ref<Character> Player;
    std::vector<float> speed;                        // walking speed per speed level
    std::vector<std::int32_t> MaxCountResInventory;  // backpack pieces per capacity level

    [[nodiscard]] std::int32_t OpenHexes() const override;
    void SetOpenHexes(std::int32_t count) const override;
    [[nodiscard]] std::int32_t SpeedLevel() const;
    void SetSpeedLevel(std::int32_t level) const;
    [[nodiscard]] std::int32_t ResInventoryLevel() const;
    void SetResInventoryLevel(std::int32_t level) const;
    [[nodiscard]] const std::vector<float>& Speed() const noexcept { return speed; }

    // Each raises its level by one at once and restarts the worker's level-up effect.
    void SpeedLevelUp() const;
    void ResInventoryLevelUp() const;

  private:
    [[nodiscard]] std::int32_t Read(std::string_view key) const;
    void Write(std::string_view key, std::int32_t value) const;
    void PlayLevelUp() const;
};

}  // namespace hexisle
