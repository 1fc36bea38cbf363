// IKitHands: what a building that awaits a kit needs of the worker's hands.
#pragma once

#include <vector>

#include "platform/scene/ref.hpp"

namespace hexisle {

class Item;

// The worker's hands implement it, so production needs no knowledge of the worker.
class IKitHands {
  public:
    virtual ~IKitHands() = default;
    [[nodiscard]] virtual const std::vector<Ref<Item>>& Items() const = 0;
    virtual void RemoveIteam(const Item& item) = 0;
};

}  // namespace hexisle
