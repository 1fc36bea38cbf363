// The worker upgrade store in the game scene: its panel with a cell per upgrade kind, the
// worker's link to it and the trigger on the store hex that shows it.
#pragma once

#include <string_view>

#include "content/island_data.hpp"
#include "content/store_section.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Character;
class GameObject;
class World;

inline constexpr std::string_view kStorePanelName = "BuildStoreUi";
inline constexpr std::string_view kStoreCellsName = "Cells";
inline constexpr std::string_view kStoreCellName = "StoreCell";
inline constexpr std::string_view kStoreTriggerName = "StoreTrigger";

// A root object in the worker's creation batch: the worker's UiAbility builds the cells.
GameObject& AddStorePanel(World& world, const StoreSection& store, Character& worker);
// Under the store hex, which the island's hexes must already hold, with the shop on its bought
// ground; nothing without a store hex.
void AddStoreTrigger(World& world, const IslandData& island, const StoreSection& store,
                     GameObject& panel);

}  // namespace hexisle
