// InventoryAbility: the building kits the worker carries, in order of pick-up.
#pragma once

#include <vector>

#include "platform/scene/ref.hpp"
#include "production/i_kit_hands.hpp"
#include "units/ability.hpp"
#include "world/character.hpp"

namespace hexisle {

class Item;

class InventoryAbility : public Ability<Character>, public IKitHands {
  public:
    void AddIteam(Item& item);
    void RemoveIteam(const Item& item) override;
    [[nodiscard]] const std::vector<Ref<Item>>& Items() const noexcept override { return _items; }

    std::vector<Ref<Item>> _items;  // designer-set
};

}  // namespace hexisle
