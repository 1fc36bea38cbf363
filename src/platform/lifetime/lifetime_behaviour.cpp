// The lifetime base's moments and their announcements.
#include "platform/lifetime/lifetime_behaviour.hpp"

#include "platform/lifetime/lifetime_registry.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

// Two flags drive each object through its steps: construction happens once, while initializing and
// disposing may alternate.
void LifetimeBehaviour::EnsureConstructed() {
    if (isConstructed_)
        return;
    Construct();
    isConstructed_ = true;
}

void LifetimeBehaviour::Pick() {
    EnsureConstructed();
    if (isInitialized_)
        return;
    Initialize();
    // Set before announcing, so perceivers see IsInitialized() true; if Initialize throws, the
    // flag stays false.
    isInitialized_ = true;
    LifetimeRegistry::Announce(world(), *this, LifetimeMoment::Initialized);
}

void LifetimeBehaviour::Release() {
    if (!isInitialized_)
        return;
    Dispose();
    isInitialized_ = false;
    LifetimeRegistry::Announce(world(), *this, LifetimeMoment::Disposed);
}

void LifetimeBehaviour::Awake() {
    EnsureConstructed();
}

void LifetimeBehaviour::Start() {
    Pick();
}

void LifetimeBehaviour::OnDestroy() {
    // Comes first so "disposed" precedes "destroyed"; an object never initialized announces just
    // "destroyed".
    Release();
    Destroy();
    LifetimeRegistry::Announce(world(), *this, LifetimeMoment::Destroyed);
}

}  // namespace hexisle
