// IBoughtHexes: the stored count of hexes the player has bought, kept by the player's settings.
#pragma once

#include <cstdint>

namespace hexisle {

// The worker's configuration implements it, so a purchase needs no knowledge of the worker.
class IBoughtHexes {
  public:
    virtual ~IBoughtHexes() = default;
    [[nodiscard]] virtual std::int32_t OpenHexes() const = 0;
    virtual void SetOpenHexes(std::int32_t count) const = 0;
};

}  // namespace hexisle
