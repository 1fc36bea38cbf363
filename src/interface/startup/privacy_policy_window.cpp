// PrivacyPolicyWindow: the stored consent and the accept button.
#include "interface/startup/privacy_policy_window.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"

namespace hexisle {

// Consent is a single integer in the settings store: HasConsent reads it with 0 as the fallback,
// while OkButton writes kAccepted, hides the window if one is set, and puts the clock's time scale
// at 1.
bool PrivacyPolicyWindow::HasConsent(const SettingsStore& store) {
    return store.GetInt(kPrivacyKey, 0) != 0;
}

void PrivacyPolicyWindow::OkButton() {
    world().System<SettingsSystem>().store().SetInt(kPrivacyKey, kAccepted);
    if (GameObject* window = Window.get())
        window->SetActive(false);
    world().clock().SetTimeScale(1.f);
}

}  // namespace hexisle
