// ReportedHexes: the hexes a neighbour trigger has reported, in report order, repeats included.
#pragma once

#include <cstddef>

#include "platform/core/inline_list.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Hex;

// Start-up reports every hex's six neighbours and its own ground twice (at creation and after
// the restore's re-arm): that many fit in place, so those contacts allocate nothing.
inline constexpr std::size_t kReportedHexesInPlace = 16;
using ReportedHexes = InlineList<Ref<Hex>, kReportedHexesInPlace>;

}  // namespace hexisle
