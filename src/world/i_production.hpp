// IProduction: what a building's production offers the hex that raises the building.
#pragma once

namespace hexisle {

// A generator implements it, so the building can start it without knowing production.
class IProduction {
  public:
    virtual ~IProduction() = default;
    // Starts producing; a second start is ignored.
    virtual void StartMiningResource() = 0;
};

}  // namespace hexisle
