// HexColliderMarks: a dense table of marked hexes, reached through the colliders' contact tags.
#include "world/hex_collider_marks.hpp"

#include <algorithm>

#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/scene/world.hpp"
#include "world/hex.hpp"

namespace hexisle {
namespace {

// Places lost to colliders that went first are swept once they are this many, or a quarter of
// the table, whichever is more: a sweep then costs at most a few steps per lost place.
constexpr std::size_t kLostBeforeSweep = 16;

}  // namespace

bool HexColliderMarks::Mark(Collider& collider, const Ref<Hex>& hex) {
    if (const std::uint32_t tag = collider.contactTag();
        tag != 0 && tag <= _colliders.size() && _colliders[tag - 1] == collider.id())
        return false;
    const std::uint32_t place = TakePlace();
    _hexes[place] = hex;
    _colliders[place] = collider.id();
    collider.SetContactTag(place + 1);
    return true;
}

std::uint32_t HexColliderMarks::TakePlace() {
    if (_free.empty() && _lost >= std::max(kLostBeforeSweep, _hexes.size() / 4))
        SweepLost();
    if (!_free.empty()) {
        const std::uint32_t place = _free.back();
        _free.pop_back();
        return place;
    }
    _hexes.emplace_back();
    _colliders.emplace_back();
    // Every place may come free: unmarking then never allocates.
    _free.reserve(_hexes.capacity());
    return static_cast<std::uint32_t>(_hexes.size() - 1);
}

void HexColliderMarks::Unmark(const Ref<Collider>& collider) noexcept {
    Collider* alive = collider.get();
    if (!alive) {
        ++_lost;
        return;
    }
    const std::uint32_t tag = alive->contactTag();
    if (tag == 0 || tag > _colliders.size() || _colliders[tag - 1] != alive->id())
        return;
    _hexes[tag - 1] = nullptr;
    _colliders[tag - 1] = {};
    _free.push_back(tag - 1);
    alive->SetContactTag(0);
}

void HexColliderMarks::SweepLost() noexcept {
    for (std::uint32_t place = 0; place < _colliders.size(); ++place) {
        if (_colliders[place].IsNone() || ObjectRegistry::IsAlive(_colliders[place]))
            continue;
        _hexes[place] = nullptr;
        _colliders[place] = {};
        _free.push_back(place);
    }
    _lost = 0;
}

std::size_t HexColliderMarks::size() const noexcept {
    return static_cast<std::size_t>(
        std::count_if(_colliders.begin(), _colliders.end(),
                      [](ObjectId id) { return ObjectRegistry::IsAlive(id); }));
}

const Ref<Hex>* HexColliderMarks::Find(const Collider& collider) const noexcept {
    const PhysicsWorld* physics = world().FindSystem<PhysicsWorld>();
    const std::uint32_t tag = physics ? physics->ContactTagOf(collider) : collider.contactTag();
    // Tags are ours alone: a collider carries one only while its place is kept for it, and a
    // destroyed hex's places are freed before it goes.
    if (tag == 0 || tag > _hexes.size())
        return nullptr;
    const Ref<Hex>& hex = _hexes[tag - 1];
    return hex.id().IsNone() ? nullptr : &hex;
}

}  // namespace hexisle
