// TrackOpening: holds a track back until the buildings at both of its ends stand, so the car
// starts on a rail that has somewhere to load and to deliver.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Tracks;

// The track starts disabled; the first frame both end hexes have their building it is enabled,
// which lays its points and starts its wait for the road hexes. A restart raises the stored
// buildings again, so the same frame comes again.
class TrackOpening : public Behaviour {
  public:
    Ref<Tracks> track;

    void Update() override;
};

}  // namespace hexisle
