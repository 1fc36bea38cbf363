// The help panel with its "?" button, and the Escape key's order of things to close.
#pragma once

#include <string_view>

#include "platform/scene/ref.hpp"

namespace hexisle {

class GameObject;

inline constexpr std::string_view kHelpButtonName = "HelpButton";
inline constexpr std::string_view kHelpPanelName = "HelpPanel";

// On the canvas, after its other panels: Escape answers an open offer with its plain button,
// else closes the help, the cheats panel or the store panel, the first of them that is open.
void AddHelpAndBackKey(GameObject& canvas, Ref<GameObject> storePanel);

}  // namespace hexisle
