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

std::vector<Ref<Resource>> PiecesOfType(const std::vector<Ref<Resource>>& pieces, ResourceType type,
                                        std::int32_t limit) {
    std::vector<Ref<Resource>> found;
    for (const Ref<Resource>& piece : pieces) {
        if (static_cast<std::int32_t>(found.size()) >= limit)
            break;
        if (piece && piece->resourceType == type)
            found.push_back(piece);
    }
    return found;
}

}  // namespace hexisle
