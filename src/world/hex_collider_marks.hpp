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
//
// The marks own the contact tags of the colliders they mark: a tag is the collider's place in
// the table plus one. A contact's tag comes from the physics' own records, so finding the hex
// reads one entry of a dense table (the hexes a trigger meets were marked side by side).
class HexColliderMarks : public WorldSystem {
  public:
    using WorldSystem::WorldSystem;

    // Keeps the first mark of a collider, as the first marker on an object is the one that
    // counts; false when the collider was marked already.
    bool Mark(Collider& collider, const Ref<Hex>& hex);
    // The collider may have gone before its marker: its handle says who it was.
    void Unmark(const Ref<Collider>& collider) noexcept;
    // The marked hex, alive; nullptr for an unmarked collider.
    [[nodiscard]] const Ref<Hex>* Find(const Collider& collider) const noexcept;
    // Marks of live colliders, counted.
    [[nodiscard]] std::size_t size() const noexcept;

  private:
    friend class HexRegistryValidator;

    [[nodiscard]] std::uint32_t TakePlace();
    // Frees the places of colliders destroyed before their marker took them out.
    void SweepLost() noexcept;

    // Read by every contact: apart from what only marking and unmarking need.
    std::vector<Ref<Hex>> _hexes;  // a free place holds none
    std::vector<ObjectId> _colliders;
    std::vector<std::uint32_t> _free;
    // Unmarked after their collider had gone (their places wait for the next sweep), or after a
    // sweep took the place back already: a sweep is due once they are many, not exact.
    std::size_t _lost = 0;
};

}  // namespace hexisle
