// IFollowDistance: what a purchase needs of the follow camera: its distance set afresh.
#pragma once

namespace hexisle {

// The worker's follow camera implements it, so a purchase needs no knowledge of the worker.
class IFollowDistance {
  public:
    virtual ~IFollowDistance() = default;
    // Recomputes the distance from the count of bought hexes.
    virtual void ChangeDistance() = 0;
};

}  // namespace hexisle
