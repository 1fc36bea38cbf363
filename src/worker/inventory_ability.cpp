// InventoryAbility: kits in and out of the worker's hands.
#include "worker/inventory_ability.hpp"

#include <algorithm>

#include "production/item.hpp"

namespace hexisle {

void InventoryAbility::AddIteam(Item& item) {
    _items.emplace_back(item);
}

void InventoryAbility::RemoveIteam(const Item& item) {
    const auto found = std::ranges::find_if(
        _items, [&item](const Ref<Item>& carried) { return carried.get() == &item; });
    if (found != _items.end())
        _items.erase(found);
}

}  // namespace hexisle
