// A button standing in the scene: a small world-space canvas with a button and its price label,
// the way a building's sellers show their offer over the building.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/scene/ref.hpp"

namespace hexisle {

class Button;
class GameObject;
class Text;

inline constexpr std::string_view kBuyButtonName = "Button";
inline constexpr std::string_view kPriceName = "Price";

struct WorldButton {
    Ref<GameObject> panel;  // the canvas; switching it off hides the offer
    Ref<Button> button;
    Ref<Text> label;  // on the button
};

// `panelName`/Button, with the label at `panelName`/Button/Price.
WorldButton AddWorldButton(GameObject& parent, std::string panelName, glm::vec3 localPosition);

}  // namespace hexisle
