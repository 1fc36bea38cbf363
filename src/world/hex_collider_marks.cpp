// HexColliderMarks: an open-addressing table from collider addresses to the hexes they mark.
#include "world/hex_collider_marks.hpp"

#include <bit>
#include <utility>

#include "platform/physics/collider.hpp"
#include "world/hex.hpp"

namespace hexisle {
namespace {

constexpr std::size_t kFirstCapacity = 64;

// The high bits of a Fibonacci product: colliders sit at a near-fixed stride of addresses,
// which low bits would fold onto a few places.
[[nodiscard]] std::size_t HomeOf(const Collider* collider, std::size_t mask) noexcept {
    const auto address = std::bit_cast<std::uintptr_t>(collider);
    return static_cast<std::size_t>(((address >> 4) * 0x9E3779B97F4A7C15ull) >> 40) & mask;
}

}  // namespace

std::size_t HexColliderMarks::PlaceOf(const Collider* collider) const noexcept {
    const std::size_t mask = _entries.size() - 1;
    std::size_t place = HomeOf(collider, mask);
    while (_entries[place].collider && _entries[place].collider != collider)
        place = (place + 1) & mask;
    return place;
}

bool HexColliderMarks::Mark(const Collider& collider, const Ref<Hex>& hex) {
    // Never full, so every probe ends at a free place.
    if ((_count + 1) * 4 > _entries.size() * 3)
        Grow();
    Entry& entry = _entries[PlaceOf(&collider)];
    if (entry.collider) {
        if (ObjectRegistry::IsAlive(entry.colliderId))
            return false;
        // A dead collider's address, handed to this one.
        entry = Entry{&collider, collider.id(), hex};
        return true;
    }
    entry = Entry{&collider, collider.id(), hex};
    ++_count;
    return true;
}

void HexColliderMarks::Unmark(const Ref<Collider>& collider) noexcept {
    if (_entries.empty())
        return;
    const std::size_t place = PlaceOf(collider.Unchecked());
    // Another collider may hold the address by now, with a mark of its own.
    if (_entries[place].collider && _entries[place].colliderId == collider.id())
        Erase(place);
}

void HexColliderMarks::Erase(std::size_t hole) noexcept {
    const std::size_t mask = _entries.size() - 1;
    _entries[hole] = Entry{};
    --_count;
    // Entries after the hole that would no longer be reached from their home move back into it.
    for (std::size_t next = (hole + 1) & mask; _entries[next].collider; next = (next + 1) & mask) {
        const std::size_t home = HomeOf(_entries[next].collider, mask);
        const bool reachable =
            hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (reachable)
            continue;
        _entries[hole] = std::exchange(_entries[next], Entry{});
        hole = next;
    }
}

const Ref<Hex>* HexColliderMarks::Find(const Collider& collider) const noexcept {
    if (_count == 0)
        return nullptr;
    const Entry& entry = _entries[PlaceOf(&collider)];
    if (!entry.collider || !ObjectRegistry::IsAlive(entry.colliderId))
        return nullptr;
    return &entry.hex;
}

void HexColliderMarks::Grow() {
    std::vector<Entry> old = std::exchange(
        _entries, std::vector<Entry>(_entries.empty() ? kFirstCapacity : _entries.size() * 2));
    for (Entry& entry : old)
        if (entry.collider)
            _entries[PlaceOf(entry.collider)] = std::move(entry);
}

}  // namespace hexisle
