// InstantiateUnder: build apart, then move under the parent and switch on.
#include "world/instantiate_under.hpp"

#include "platform/scene/world.hpp"

namespace hexisle {

GameObject& InstantiateUnder(World& world, const Prefab& prefab, Transform& parent) {
    GameObject* copy = nullptr;
    {
        World::CreationBatch batch(world);
        copy = &world.Instantiate(prefab);
        copy->SetActive(false);
    }
    copy->transform().SetParent(&parent, false);
    copy->SetActive(true);
    return *copy;
}

}  // namespace hexisle
