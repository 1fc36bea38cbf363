// Button clicks: the interactable checks, then the listeners under the world's hook guard.
#include "platform/ui/button.hpp"

#include <utility>

#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas_group.hpp"

namespace hexisle {

bool Button::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableAt(transform());
}

ListenerId Button::AddListener(std::function<void()> listener) {
    return onClick_.Add(std::move(listener));
}

bool Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable())
        return false;
    // A listener may destroy the button: its memory lasts until the end of the frame, and the
    // rest of this click still runs, as it would for any event already raised.
    World& owner = world();
    onClick_.InvokeEach([&](auto&& run) { owner.RunHook(*this, run); });
    return true;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    pressed_ = IsInteractable();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    Click();
}

}  // namespace hexisle
