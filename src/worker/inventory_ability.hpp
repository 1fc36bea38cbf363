// InventoryAbility: the building kits the worker carries, in order of pick-up.
#pragma once

#include <vector>

#include "platform/scene/ref.hpp"
#include "units/ability.hpp"
#include "worker/character.hpp"

namespace hexisle {

class Item;

class InventoryAbility : public Ability<Character> {
  public:
    void AddIteam(Item& item);
    void RemoveIteam(const Item& item);
    [[nodiscard]] const std::vector<Ref<Item>>& Items() const noexcept { return _items; }

    std::vector<Ref<Item>> _items;  // designer-set
};

}  // namespace hexisle
