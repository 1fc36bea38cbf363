// The finger rules of the touch screen.
#include "web/touch_router.hpp"

namespace hexisle {

// Keeps a map from finger to pointer id, and the one finger that steers. Down decides whether a
// finger gets in; Move and Up just look it up, so a refused finger yields nothing. FreePointer
// tries ids upwards from kFirstPointer: with 1 and 3 taken it gives 2.
int TouchRouter::FreePointer() const {
    int pointer = kFirstPointer;
    for (bool taken = true; taken; ++pointer) {
        taken = false;
        for (const auto& [finger, id] : pointers_)
            taken = taken || id == pointer;
        if (!taken)
            return pointer;
    }
    return pointer;
}

std::optional<int> TouchRouter::Down(long finger, const ButtonTest& onButton) {
    if (pointers_.contains(finger))
        return std::nullopt;  // a repeated start of a finger already down
    if (steering_ && !onButton())
        return std::nullopt;
    if (!steering_)
        steering_ = finger;
    const int pointer = FreePointer();
    pointers_.emplace(finger, pointer);
    return pointer;
}

std::optional<int> TouchRouter::Move(long finger) const {
    const auto it = pointers_.find(finger);
    return it == pointers_.end() ? std::nullopt : std::optional(it->second);
}

std::optional<int> TouchRouter::Up(long finger) {
    const auto it = pointers_.find(finger);
    if (it == pointers_.end())
        return std::nullopt;
    const int pointer = it->second;
    pointers_.erase(it);
    // Fingers still down do not take over the steering; the next new one does.
    if (steering_ == finger)
        steering_.reset();
    return pointer;
}

}  // namespace hexisle
