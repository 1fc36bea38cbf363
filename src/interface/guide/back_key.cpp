// Escape is read from the event system's keys of the frame, the clock stopped or not.
#include "interface/guide/back_key.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/event_system.hpp"

namespace hexisle {

BackKey::Closer BackKey::ClosePanel(Ref<GameObject> panel) {
    return [panel] {
        GameObject* shown = panel.get();
        if (!shown || !shown->activeInHierarchy())
            return false;
        shown->SetActive(false);
        return true;
    };
}

bool BackKey::Press() const {
    for (const Closer& closer : closers)
        if (closer && closer())
            return true;
    return false;
}

void BackKey::Update() {
    if (const EventSystem* events = world().FindSystem<EventSystem>();
        events && events->WasKeyPressedThisFrame(Key::Escape))
        Press();
}

}  // namespace hexisle
