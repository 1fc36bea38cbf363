// IResourceDisplay: what the owners of the coin balance and the counts need of the display.
#pragma once

#include "world/resource_type.hpp"

namespace hexisle {

class IResourceTab;
class Text;

// The interface's display manager implements it, so the counts need no knowledge of it.
class IResourceDisplay {
  public:
    virtual ~IResourceDisplay() = default;
    // The tab of `type`; none when the display has none.
    [[nodiscard]] virtual IResourceTab* ResourceTab(ResourceType type) const = 0;
    // The label of the coin balance; none when there is none.
    [[nodiscard]] virtual Text* CoinLabel() const = 0;
};

}  // namespace hexisle
