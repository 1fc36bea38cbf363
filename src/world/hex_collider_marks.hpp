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
// collider's entry never answers for a later collider in its registry slot.
class HexColliderMarks : public WorldSystem {
  public:
    using WorldSystem::WorldSystem;

    // Keeps the first mark of a collider, as the first marker on an object is the one that
    // counts; false when the collider was marked already.
    bool Mark(const Collider& collider, const Ref<Hex>& hex);
    // By id, as the collider may have gone before its marker.
    void Unmark(ObjectId collider) noexcept;
    // The marked hex, alive; nullptr for an unmarked collider.
    [[nodiscard]] const Ref<Hex>* Find(const Collider& collider) const noexcept;
    [[nodiscard]] std::size_t size() const noexcept { return _count; }

  private:
    struct Entry {
        ObjectId collider;  // none: a free place
        Ref<Hex> hex;
    };

    [[nodiscard]] std::size_t PlaceOf(ObjectId collider) const noexcept;
    void Grow();

    // Open addressing over a power-of-two table at most three quarters full: ten thousand marks
    // take under 400 kB, which a start-up's contacts keep mostly in cache.
    std::vector<Entry> _entries;
    std::size_t _count = 0;
};

}  // namespace hexisle
