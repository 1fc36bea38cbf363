// F3 is read from the event system's keys of the frame.
#include "interface/tools/developer_readouts.hpp"

#include "platform/scene/world.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {

void DeveloperReadouts::Toggle() {
    shown = !shown;
    Apply();
}

void DeveloperReadouts::Start() {
    Apply();
}

void DeveloperReadouts::Update() {
    if (const EventSystem* events = world().FindSystem<EventSystem>();
        events && events->WasKeyPressedThisFrame(Key::F3))
        Toggle();
}

void DeveloperReadouts::Apply() const {
    for (const Ref<Text>& label : texts)
        if (Text* text = label.get())
            text->SetEnabled(shown);
}

}  // namespace hexisle
