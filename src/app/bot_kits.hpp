// Bot kits: the building kits lying on the island that the bot may carry to the hex each is for,
// looked up every few seconds rather than every frame.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/ref.hpp"

namespace hexisle {

class Character;
class Hex;
class Item;
class UpgradeAbility;
class World;

// Contract:
// - The scene is searched for kits and for the hexes that take them (inactive ones included)
//   once per kSearchSeconds of game time; between searches the kept handles are read, and one
//   destroyed since reads as none. Which kits lie ready is re-read every kRefreshSeconds.
// - A kit counts only while it lies active and a hex waits for it, so the bot never carries one
//   nowhere. The hex is chosen by KitDestination over the kept hexes instead of a scene search
//   per kit.
// - The worker carries at most one kit; Carried gives it.
class BotKits {
  public:
    static constexpr double kRefreshSeconds = 2.0;
    static constexpr double kSearchSeconds = 60.0;

    struct Lying {
        Ref<Item> kit;
        glm::vec3 position{0.f};
        Ref<Hex> destination;
    };

    void Refresh(World& world, Character& worker);
    [[nodiscard]] const std::vector<Lying>& lying() const noexcept { return lying_; }

    [[nodiscard]] static Item* Carried(Character& worker);
    [[nodiscard]] Hex* DestinationOf(const Item& kit) const;

  private:
    void Search(World& world);

    double nextRefresh_ = 0.0;
    double nextSearch_ = 0.0;
    std::vector<Ref<Item>> kits_;
    std::vector<Ref<UpgradeAbility>> takers_;
    std::vector<Lying> lying_;
};

}  // namespace hexisle
