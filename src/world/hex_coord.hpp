// HexCell::Coord: the coordinates of a grid cell, compared member by member.
#pragma once

#include <cstdint>
#include <tuple>

#include "frame/json_record.hpp"

namespace hexisle {

struct HexCoord {
    std::int32_t X = 0;
    std::int32_t Z = 0;
    std::int32_t Y = 0;

    friend bool operator==(const HexCoord&, const HexCoord&) = default;

    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"X", &HexCoord::X}, JsonField{"Z", &HexCoord::Z},
                          JsonField{"Y", &HexCoord::Y}};
    }
};

}  // namespace hexisle
