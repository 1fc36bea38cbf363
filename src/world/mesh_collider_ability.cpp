// MeshColliderAbility: entering and taking out the marks of its object's colliders.
#include "world/mesh_collider_ability.hpp"

#include "platform/physics/collider.hpp"
#include "platform/scene/world.hpp"
#include "world/hex_collider_marks.hpp"

namespace hexisle {

void MeshColliderAbility::Construct() {
    Hex* hex = unit();
    // An earlier marker on this object is the one a search would find: its marks stand.
    if (!hex || gameObject().GetComponent<MeshColliderAbility>() != this)
        return;
    HexColliderMarks& marks = world().System<HexColliderMarks>();
    const Ref<Hex> marked(hex);
    for (Collider* collider : GetComponents<Collider>())
        if (marks.Mark(*collider, marked))
            _marked.emplace_back(collider);
    if (!_marked.empty())
        _markedFor = hex->id();
}

void MeshColliderAbility::Destroy() {
    TakeMarksOut();
}

void MeshColliderAbility::TakeMarksOut(const Hex& hex) noexcept {
    if (_markedFor == hex.id())
        TakeMarksOut();
}

void MeshColliderAbility::TakeMarksOut() noexcept {
    if (_marked.empty())
        return;
    // At the world's end the objects go before its systems: the table is still there.
    if (HexColliderMarks* marks = world().FindSystem<HexColliderMarks>())
        for (const Ref<Collider>& collider : _marked)
            marks->Unmark(collider);
    _marked.clear();
    _markedFor = {};
}

}  // namespace hexisle
