// LoadScreen: the text cycle, the hiding and the consent request.
#include "interface/startup/load_screen.hpp"

#include <string>

#include "interface/startup/privacy_policy_window.hpp"
#include "platform/core/log.hpp"
#include "platform/routines/wait.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {

void LoadScreen::Start() {
    StartRoutine(LoadText());
    StartRoutine(StartGame());
}

Routine LoadScreen::LoadText() {
    const int textCount = static_cast<int>(kLoadingTexts.size());
    while (true) {
        // A designer value outside the cycle leaves the text as it is until it comes round.
        if (itText >= 0 && itText < textCount)
            if (Text* text = TextLoad.get())
                text->SetText(std::string(kLoadingTexts[static_cast<std::size_t>(itText)]));
        itText = itText + 1 >= textCount ? 0 : itText + 1;
        co_await Wait::Seconds(kTextStepSeconds);
    }
}

Routine LoadScreen::StartGame() {
    co_await Wait::Seconds(kShowSeconds);
    StopAllRoutines();
    gameObject().SetActive(false);
    AskForConsent();
}

void LoadScreen::AskForConsent() {
    if (PrivacyPolicyWindow::HasConsent(world().System<SettingsSystem>().store()))
        return;
    GameObject* window = privacyWindow.get();
    if (!window) {
        Log::Warning(std::string(kNoPrivacyWindow), this);
        return;
    }
    window->SetActive(true);
    world().clock().SetTimeScale(0.f);
}

}  // namespace hexisle
