// HexPlayerTriggerEnter: the worker's colliders in the purchase trigger, announced once each.
#include "world/hex_player_trigger_enter.hpp"

#include <algorithm>

#include "platform/physics/collider.hpp"

namespace hexisle {
namespace {

// Tests the collider's own state, not its position: a destroyed one gives a null handle, a
// disabled one fails the second test.
bool StillInside(const Ref<Collider>& collider) {
    const Collider* live = collider.get();
    return live && live->isActiveAndEnabled();
}

}  // namespace

// Filters while counting, since lost entries stay in the list until the next enter or exit of a
// player collider.
int HexPlayerTriggerEnter::PlayerCollidersInside() const {
    return static_cast<int>(std::ranges::count_if(_inside, StillInside));
}

void HexPlayerTriggerEnter::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag))
        return;
    ForgetLost();
    if (std::ranges::any_of(_inside, [&](const Ref<Collider>& c) { return c.id() == other.id(); }))
        return;
    // Listed before the signal, so a listener that asks for the count already finds this collider
    // in it.
    _inside.emplace_back(other);
    ColliderEnter.Raise(other);
}

void HexPlayerTriggerEnter::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag))
        return;
    // Taken out by id before the sweep: a collider already inactive would otherwise be swept
    // first, leaving removed at 0 and its exit unannounced.
    const auto removed =
        std::erase_if(_inside, [&](const Ref<Collider>& c) { return c.id() == other.id(); });
    ForgetLost();
    if (removed > 0)
        ColliderExit.Raise(other);
}

void HexPlayerTriggerEnter::OnDeactivated() {
    std::vector<Ref<Collider>> leaving;
    // Emptied before any signal: listeners count 0 inside, and a change they cause to the list
    // cannot disturb the loop.
    leaving.swap(_inside);
    for (const Ref<Collider>& collider : leaving)
        if (Collider* live = collider.get())
            ColliderExit.Raise(*live);
}

// Pairs of inactive or destroyed colliders were dropped without an exit.
void HexPlayerTriggerEnter::ForgetLost() {
    std::erase_if(_inside, [](const Ref<Collider>& c) { return !StillInside(c); });
}

}  // namespace hexisle
