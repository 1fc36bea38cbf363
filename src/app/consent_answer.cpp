// Consent answer: the accept button found by its scene path, so a run taps what a player sees.
#include "app/consent_answer.hpp"

#include "content/start_scene.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"

namespace hexisle {

bool AcceptConsentIfShown(World& world) {
    GameObject* accept = world.Find(kPrivacyAcceptButtonPath);
    Button* button = accept ? accept->GetComponent<Button>() : nullptr;
    return button && button->Click();
}

}  // namespace hexisle
