// Button: a receiver that calls its click listeners, in order, when pressed and released on it.
#pragma once

#include <functional>

#include "platform/scene/component.hpp"
#include "platform/ui/listener_list.hpp"
#include "platform/ui/pointer_event.hpp"

namespace hexisle {

// Clicks count only while the button is interactable (its own flag and every canvas group above
// it) and enabled on an active object. A button that does not count still catches the pointer.
class Button : public Behaviour,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
  public:
    [[nodiscard]] bool interactable() const noexcept { return interactable_; }
    void SetInteractable(bool interactable) noexcept { interactable_ = interactable; }
    // The own flag combined with the canvas groups above.
    [[nodiscard]] bool IsInteractable() const;

    ListenerId AddListener(std::function<void()> listener);
    // False when the listener was not there.
    bool RemoveListener(ListenerId id) noexcept { return onClick_.Remove(id); }
    void RemoveAllListeners() noexcept { onClick_.Clear(); }
    [[nodiscard]] std::size_t listenerCount() const noexcept { return onClick_.size(); }

    // A tap on the button (scripted play, tools): the same rules as a pointer click. A listener
    // that throws is logged with the button and the others still run. True when it counted.
    bool Click();

    // A pointer went down on the button while it took taps and has not come up: the painter
    // shows it pushed in.
    [[nodiscard]] bool pressed() const noexcept { return pressed_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override { pressed_ = false; }

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    ListenerList<> onClick_;
};

}  // namespace hexisle
