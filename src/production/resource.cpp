// Resource: giving a piece back to its pool.
#include "production/resource.hpp"

#include <string>

#include "frame/poolable_object.hpp"
#include "platform/core/log.hpp"

namespace hexisle {

void Resource::Remove() {
    count = 1;
    if (PoolableObject* poolable = GetComponent<PoolableObject>()) {
        poolable->Release();
        return;
    }
    // A piece placed in the scene by hand has no pool to go to; it leaves play all the same.
    Log::Warning(std::string(kNotPooled) + gameObject().ScenePath(), this);
    gameObject().SetActive(false);
}

}  // namespace hexisle
