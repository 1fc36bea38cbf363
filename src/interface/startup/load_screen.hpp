// LoadScreen: the loading screen over the first seconds, with its animated "Loading" text; when
// it goes it asks for consent on the first run and holds the game until then.
#pragma once

#include <array>
#include <string_view>

#include "platform/routines/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Text;

// Contract: the text starts at "Loading." and moves on once a second of game time; the screen
// hides after kShowSeconds. Without consent stored, the consent window opens and the clock's
// scale goes to 0; a missing window leaves the clock running, since nothing could restart it.
class LoadScreen : public Behaviour {
  public:
    static constexpr std::array<std::string_view, 3> kLoadingTexts{"Loading.", "Loading..",
                                                                   "Loading..."};
    static constexpr float kTextStepSeconds = 1.f;
    static constexpr float kShowSeconds = 5.f;
    static constexpr std::string_view kNoPrivacyWindow =
        "LoadScreen: no privacy window, the game goes on without consent";

    // Designer-set.
    Ref<Text> TextLoad;
    int itText = 0;  // which text comes next
    Ref<GameObject> privacyWindow;

    void Start() override;

  private:
    Routine LoadText();
    Routine StartGame();
    void AskForConsent();
};

}  // namespace hexisle
