// H is read from the event system's keys of the frame.
#include "interface/guide/help_overlay.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/event_system.hpp"

namespace hexisle {

bool HelpOverlay::IsOpen() const {
    const GameObject* shown = panel.get();
    // This reads the panel's own switch, the same one Toggle flips, so an inactive parent does not
    // make it count as closed.
    return shown && shown->activeSelf();
}

void HelpOverlay::Toggle() const {
    if (GameObject* shown = panel.get())
        shown->SetActive(!shown->activeSelf());
}

bool HelpOverlay::Close() const {
    if (!IsOpen())
        return false;
    // IsOpen has already established that the panel exists, so it is used here without another
    // check.
    panel->SetActive(false);
    return true;
}

// Closes the panel even if the scene has it switched on.
void HelpOverlay::Awake() {
    if (GameObject* shown = panel.get())
        shown->SetActive(false);
}

void HelpOverlay::Update() {
    if (const EventSystem* events = world().FindSystem<EventSystem>();
        events && events->WasKeyPressedThisFrame(Key::H))
        Toggle();
}

}  // namespace hexisle
