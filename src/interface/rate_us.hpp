// RateUs: the store-rating prompt; it waits hidden until a region asks for it, and its rating
// button opens the app's store page.
#pragma once

#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "world/i_rating_prompt.hpp"

namespace hexisle {

struct SceneSearch;
// Contract: one prompt is registered; a second one, made while the first lives, destroys its
// own scene object at creation. The rating button leaves the prompt open; only the closing
// button hides it.
class RateUs : public Behaviour, public IRatingPrompt {
  public:
    // Designer-set.
    bool isNeedDisable = true;  // hidden at start
    std::string packageId;      // of the store page; the configured identifier by default

    RateUs();

    // The registered prompt; before any registration, the first in the loaded scenes.
    [[nodiscard]] static RateUs* Instance();

    void Show() override;
    // The rating button's action. Opening a link the platform refuses changes nothing.
    void SumbitClick();
    // The closing button's action.
    void CloseClick();

    void Awake() override;

  private:
    static Ref<RateUs> instance_;
    static SceneSearch search_;  // a miss is not searched again until a component is added
    // A prompt first woken by Show must not hide itself at that same wake-up.
    bool showing_ = false;
};

}  // namespace hexisle
