// UpgradeHex: the store's designer record of one upgrade kind: its icons and its price by level.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "interface/store/upgrade_type.hpp"
#include "platform/render/sprite.hpp"
#include "platform/scene/prefab.hpp"

namespace hexisle {

struct UpgradeHex {
    UpgradeType Type = UpgradeType::inventory;
    Sprite Icon;          // while the next level can be bought
    Sprite Icon_Disable;  // while it cannot
    Prefab itemTemplate;  // an Item template; copied into the cell and not read afterwards
    std::vector<std::int32_t> Cost;  // Cost[n] is shown, and charged, at level n

    // None for a level outside the table, which a designer (or a damaged store) can cause.
    [[nodiscard]] std::optional<std::int32_t> CostAt(std::int32_t level) const noexcept {
        if (level < 0 || static_cast<std::size_t>(level) >= Cost.size())
            return std::nullopt;
        return Cost[static_cast<std::size_t>(level)];
    }
};

}  // namespace hexisle
