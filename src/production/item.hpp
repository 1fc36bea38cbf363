// Item: a building kit the worker carries to a site; it names the hex and building it is for.
#pragma once

#include "units/unit.hpp"
#include "world/hex_types.hpp"

namespace hexisle {

class Item : public Unit<Item> {
  public:
    // Designer-set.
    HexType hexType = HexType::none;
    BuildType buildType = BuildType::none;
};

}  // namespace hexisle
