// Rail: one laid rail piece; its direct children mark the car's path points.
#pragma once

#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Transform;

// The running game reads the piece's children through Tracks, never this list.
class Rail : public Behaviour {
  public:
    std::vector<Ref<Transform>> points;
};

}  // namespace hexisle
