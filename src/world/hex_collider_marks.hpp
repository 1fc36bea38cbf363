// HexColliderMarks: which hex each marked hex collider belongs to, kept where a neighbour
// trigger's contact finds it without visiting the collider's object and its components.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/ref.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

class Collider;
class Hex;

// Contract: Find(collider) answers what the first MeshColliderAbility on the collider's object
// would give as its unit, for colliders that were on the object when its marker was
// constructed; for any other collider it answers nothing, and the caller asks the object.
// Entries go when their marker or their hex is destroyed, so every hex answered is alive; a
// collider's entry never answers for a later collider in its registry slot or at its address.
class HexColliderMarks : public WorldSystem {
  public:
    using WorldSystem::WorldSystem;

    // Keeps the first mark of a collider, as the first marker on an object is the one that
    // counts; false when the collider was marked already.
    bool Mark(const Collider& collider, const Ref<Hex>& hex);
    // The collider may have gone before its marker: its handle says where it was and who.
    void Unmark(const Ref<Collider>& collider) noexcept;
    // The marked hex, alive; nullptr for an unmarked collider.
    [[nodiscard]] const Ref<Hex>* Find(const Collider& collider) const noexcept;
    [[nodiscard]] std::size_t size() const noexcept { return _count; }

  private:
    // Keyed by address: a contact's collider is cold memory, and reading it for its id cost
    // more than the rest of the neighbour rule. The id tells a live collider from a later one
    // that took a dead one's address.
    struct Entry {
        const Collider* collider = nullptr;  // nullptr: a free place
        ObjectId colliderId;
        Ref<Hex> hex;
    };

    [[nodiscard]] std::size_t PlaceOf(const Collider* collider) const noexcept;
    void Grow();
    void Erase(std::size_t hole) noexcept;

    // Open addressing over a power-of-two table at most three quarters full.
    std::vector<Entry> _entries;
    std::size_t _count = 0;
};

}  // namespace hexisle
