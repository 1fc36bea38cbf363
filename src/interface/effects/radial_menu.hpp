// RadialMenu: lays its active children out on a circle, the first straight above the centre and
// the others clockwise at equal angles.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class GameObject;

// Laid out each time it is enabled; inactive children keep their positions.
class RadialMenu : public Behaviour {
  public:
    static constexpr float kRadius = 3.f;

    std::vector<Ref<GameObject>> butt;  // the children, in order, at the last layout
    std::int32_t countChild = 0;

    void OnEnable() override;
};

}  // namespace hexisle
