// Haptics: the device's touch feedback, behind a backend so tests and desktops can stand in.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/world_system.hpp"

namespace hexisle {

// The kinds phones offer; the game asks for MediumImpact.
enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

[[nodiscard]] std::string_view ToString(HapticKind kind) noexcept;

struct HapticPulse {
    HapticKind kind = HapticKind::MediumImpact;
    float seconds = 0.2f;
    // Plain vibration when the device has no haptic engine; the game keeps it off.
    bool fallBackToVibration = false;
    bool gamepadRumble = false;
};

class HapticsBackend {
  public:
    virtual ~HapticsBackend() = default;
    virtual void Play(const HapticPulse& pulse) = 0;
    virtual void StopAll() = 0;
};

// Does nothing: the default until a front-end installs its device.
class NullHaptics final : public HapticsBackend {
  public:
    void Play(const HapticPulse&) override {}
    void StopAll() override {}
};

// Keeps every request, in order, for tests to read.
class RecordingHaptics final : public HapticsBackend {
  public:
    struct Request {
        bool stopAll = false;
        HapticPulse pulse;  // when not stopAll
    };

    void Play(const HapticPulse& pulse) override { requests_.push_back({false, pulse}); }
    void StopAll() override { requests_.push_back({true, {}}); }

    [[nodiscard]] const std::vector<Request>& requests() const noexcept { return requests_; }
    void Clear() noexcept { requests_.clear(); }

  private:
    std::vector<Request> requests_;
};

// The world's haptics facility: `world.System<Haptics>().Play(pulse)`.
class Haptics final : public WorldSystem {
  public:
    explicit Haptics(World& world);

    void SetBackend(std::unique_ptr<HapticsBackend> backend);
    [[nodiscard]] HapticsBackend& backend() noexcept { return *backend_; }

    // A negative or non-finite duration is bad data: logged and played as 0 seconds.
    void Play(HapticPulse pulse);
    void StopAll();
    // Stops what still runs, so a device is never left buzzing after the game.
    void OnQuit() override;

  private:
    std::unique_ptr<HapticsBackend> backend_;
};

}  // namespace hexisle
