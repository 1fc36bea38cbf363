// refundOpened: a (hex type, building type) pair already considered for a refund.
#pragma once

#include "world/hex_types.hpp"

namespace hexisle {

struct refundOpened {
    hexisle::HexType HexType = HexType::none;
    hexisle::BuildType BuildType = BuildType::none;

    friend bool operator==(const refundOpened&, const refundOpened&) = default;
};

}  // namespace hexisle
