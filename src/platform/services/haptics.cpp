// Haptics facility: checks of the pulse and hand-over to the backend.
#include "platform/services/haptics.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/log.hpp"

namespace hexisle {

// Passes touch-feedback requests to a replaceable backend and repairs bad durations on the way. A
// backend that does nothing is installed at construction and SetBackend refuses null, so the other
// methods use backend_ without a check.
std::string_view ToString(HapticKind kind) noexcept {
    switch (kind) {
        case HapticKind::Selection:
            return "Selection";
        case HapticKind::Success:
            return "Success";
        case HapticKind::Warning:
            return "Warning";
        case HapticKind::Failure:
            return "Failure";
        case HapticKind::LightImpact:
            return "LightImpact";
        case HapticKind::MediumImpact:
            return "MediumImpact";
        case HapticKind::HeavyImpact:
            return "HeavyImpact";
        case HapticKind::RigidImpact:
            return "RigidImpact";
        case HapticKind::SoftImpact:
            return "SoftImpact";
    }
    return "Unknown";
}

Haptics::Haptics(World& world) : WorldSystem(world), backend_(std::make_unique<NullHaptics>()) {}

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend) {
    if (!backend)
        throw std::invalid_argument("Haptics::SetBackend: the backend is null");
    // The old backend is stopped while it still exists, since StopAll reaches only the current one
    // afterwards. The null test comes first, so a refused call leaves the old backend in place and
    // undisturbed.
    backend_->StopAll();
    backend_ = std::move(backend);
}

void Haptics::Play(HapticPulse pulse) {
    // NaN < 0 is false and infinity is positive, so the sign test alone would miss both. The pulse
    // still goes out, with its kind and flags unchanged.
    if (!std::isfinite(pulse.seconds) || pulse.seconds < 0.f) {
        Log::Warning("Haptic pulse with a bad duration: " + std::to_string(pulse.seconds) +
                     " s; played as 0 s");
        pulse.seconds = 0.f;
    }
    backend_->Play(pulse);
}

void Haptics::StopAll() {
    backend_->StopAll();
}

void Haptics::OnQuit() {
    backend_->StopAll();
}

}  // namespace hexisle
