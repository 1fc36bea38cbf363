// IResInventory: what a flying piece needs of the worker's backpack it pays into on landing.
#pragma once

namespace hexisle {

class Resource;

// The worker's backpack implements it, so the flight needs no knowledge of the worker.
class IResInventory {
  public:
    virtual ~IResInventory() = default;
    // The piece has landed: it leaves the backpack's list of pieces in flight (if it is there).
    virtual void RemoveLanded(Resource& piece) = 0;
};

}  // namespace hexisle
