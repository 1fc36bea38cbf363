// PrivacyPolicyWindow: the consent window of the first run; accepting it stores the consent and
// lets the game clock run again.
#pragma once

#include <string_view>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class SettingsStore;

class PrivacyPolicyWindow : public Behaviour {
  public:
    static constexpr std::string_view kPrivacyKey = "privacy";
    static constexpr int kAccepted = 1;

    Ref<GameObject> Window;  // designer-set: the window to close

    // Any stored value but 0 counts: only an absent or zero value asks again.
    [[nodiscard]] static bool HasConsent(const SettingsStore& store);

    // The consent button's action.
    void OkButton();
};

}  // namespace hexisle
