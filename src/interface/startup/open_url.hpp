// OpenURL: a button's way to open a web or store address through the platform.
#pragma once

#include <string_view>

#include "platform/scene/component.hpp"

namespace hexisle {

// An address the platform refuses or cannot open changes nothing in the game.
class OpenURL : public Behaviour {
  public:
    void URLopen(std::string_view URL);
};

}  // namespace hexisle
