// MeshColliderAbility: marks the object of a hex's solid collider, so that another hex's
// neighbour trigger touching it finds the hex.
#pragma once

#include <vector>

#include "platform/scene/ref.hpp"
#include "units/ability.hpp"
#include "world/hex.hpp"

namespace hexisle {

class Collider;

// Its object's colliders are entered in the world's HexColliderMarks when its unit constructs
// it, so contacts find the hex without searching the object; the marks go with the marker or
// with the hex.
class MeshColliderAbility : public Ability<Hex> {
  public:
    // Called by a hex that is being destroyed; marks made for another hex stay.
    void TakeMarksOut(const Hex& hex) noexcept;

  protected:
    void Construct() override;
    void Destroy() override;

  private:
    void TakeMarksOut() noexcept;

    std::vector<Ref<Collider>> _marked;
    ObjectId _markedFor;  // the hex the marks answer
};

}  // namespace hexisle
