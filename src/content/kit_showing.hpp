// KitShowing: keeps a lying kit out of sight until the region of the hex it lies on opens.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class GameObject;
class States;

// Shows the kit once, the first frame its region is open (at once after a restart in an open
// region), then stops looking; a kit gone meanwhile (delivered before a restart) is left alone.
class KitShowing : public Behaviour {
  public:
    Ref<GameObject> kit;
    Ref<States> region;

    void Update() override;
};

}  // namespace hexisle
