// AdSystem: the world's ad-mediation SDK, updated on the main thread at the start of each frame.
#pragma once

#include <memory>

#include "platform/scene/world_system.hpp"
#include "platform/services/ad_sdk.hpp"

namespace hexisle {

// The SDK runs on real time: ads load and close while the game clock is stopped, as they do
// on a phone. Starts with a SimulatedAdSdk on its default settings.
class AdSystem final : public WorldSystem {
  public:
    explicit AdSystem(World& world);
    ~AdSystem() override;

    [[nodiscard]] AdSdk& sdk() noexcept { return *sdk_; }
    // Listeners connected to the old SDK hear nothing more from the new one. Refused (logic
    // error) from inside the SDK's own events, which would pull it from under its update.
    void Replace(std::unique_ptr<AdSdk> sdk);

    void BeginFrame() override;

  private:
    std::unique_ptr<AdSdk> sdk_;
    bool updating_ = false;
};

}  // namespace hexisle
