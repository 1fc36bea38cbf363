// PoolableObject: the component on every pooled template and copy; it knows its pool and slot,
// and gives the copy back.
#pragma once

#include <cstdint>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class PoolManager;

// A copy is handed out (active, positive id, in no queue) or idle (inactive, negative id, at
// the scene root, at the end of its queue). Release each hand-out once: a second release queues
// the copy twice.
class PoolableObject : public Behaviour {
  public:
    void SetPoolManager(PoolManager& manager, std::int32_t groupIndex, std::int32_t itemIndex);
    void Release();

    [[nodiscard]] std::int32_t GetID() const noexcept { return _id; }
    void SetID(std::int32_t id) noexcept { _id = id; }
    [[nodiscard]] std::int32_t groupIndex() const noexcept { return _groupIndex; }
    [[nodiscard]] std::int32_t itemIndex() const noexcept { return _itemIndex; }

  private:
    Ref<PoolManager> _poolManager;
    std::int32_t _groupIndex = -1;
    std::int32_t _itemIndex = -1;
    std::int32_t _id = 0;
};

}  // namespace hexisle
