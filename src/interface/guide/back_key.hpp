// BackKey: Escape answers the top-most thing open: each closer in turn until one takes it.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class GameObject;

class BackKey : public Behaviour {
  public:
    // True when it closed something; tried in order, so the top-most comes first.
    using Closer = std::function<bool()>;

    std::vector<Closer> closers;  // designer-set

    // Switches `panel` off when it shows.
    [[nodiscard]] static Closer ClosePanel(Ref<GameObject> panel);

    // One press closes one thing; false when nothing was open.
    bool Press() const;

    void Update() override;
};

}  // namespace hexisle
