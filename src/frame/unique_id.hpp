// UniqueID: a designer-set string id carried by a scene object.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.hpp"

namespace hexisle {

class UniqueID : public Behaviour {
  public:
    static constexpr std::string_view kClassName = "UniqueID";

    std::string id;  // designer-set
};

}  // namespace hexisle
