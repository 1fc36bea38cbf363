// PoolableObject: joining a pool and going back to it.
#include "frame/poolable_object.hpp"

#include "frame/pool_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/game_object.hpp"

namespace hexisle {

void PoolableObject::SetPoolManager(PoolManager& manager, std::int32_t groupIndex,
                                    std::int32_t itemIndex) {
    _poolManager = manager;
    _groupIndex = groupIndex;
    _itemIndex = itemIndex;
}

void PoolableObject::Release() {
    gameObject().SetActive(false);
    transform().SetParent(nullptr);
    if (PoolManager* pool = _poolManager.get()) {
        pool->Release(_groupIndex, _itemIndex, *this);
    } else {
        // The pool went first (a scene tear-down): the copy stays idle where it is.
        Log::Warning("PoolableObject released without its PoolManager: " + gameObject().name(),
                     this);
    }
    _id = -_id;
}

}  // namespace hexisle
