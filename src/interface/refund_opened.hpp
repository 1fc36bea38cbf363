// refundOpened: a (hex type, building type) pair already considered for a refund.
#pragma once

#include "world/hex_types.hpp"

namespace hexisle {

struct refundOpened {
    hexisle::HexType HexType = hexisle::HexType::none;
    hexisle::BuildType BuildType = hexisle::BuildType::none;

    friend bool operator==(const refundOpened&, const refundOpened&) = default;
};

}  // namespace hexisle
