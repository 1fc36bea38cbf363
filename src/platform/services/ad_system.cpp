// AdSystem: ownership of the SDK and its per-frame update.
#include "platform/services/ad_system.hpp"

#include <stdexcept>
#include <utility>

#include "platform/scene/world.hpp"
#include "platform/services/simulated_ad_sdk.hpp"

namespace hexisle {

AdSystem::AdSystem(World& world) : WorldSystem(world), sdk_(std::make_unique<SimulatedAdSdk>()) {}

AdSystem::~AdSystem() = default;

// Both refusals come before the assignment, so the current SDK stays in place and sdk_ is never
// null.
void AdSystem::Replace(std::unique_ptr<AdSdk> sdk) {
    if (!sdk)
        throw std::invalid_argument("AdSystem::Replace: the SDK is null");
    if (updating_)
        throw std::logic_error("AdSystem::Replace: called from an event of the SDK it replaces");
    sdk_ = std::move(sdk);
}

void AdSystem::BeginFrame() {
    // Marks the time when listeners may be running inside Update, which Replace checks.
    updating_ = true;
    try {
        sdk_->Update(world().clock().unscaledDeltaTime());
    } catch (...) {
        // Without this reset, one throwing listener would make Replace refuse until a later update
        // finished.
        updating_ = false;
        throw;
    }
    updating_ = false;
}

}  // namespace hexisle
