// The generational slot table behind object handles.
#include "platform/scene/object.hpp"

#include <vector>

namespace hexisle {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty: zero means none
    std::vector<std::uint32_t> free;
    std::int64_t nextInstanceId = 1;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

ObjectId ObjectRegistry::Register(Object* object) {
    Registry& r = TheRegistry();
    std::uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].object = object;
    return {index, r.slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) noexcept {
    Registry& r = TheRegistry();
    if (id.index == 0 || id.index >= r.slots.size())
        return;
    Slot& slot = r.slots[id.index];
    if (slot.generation != id.generation)
        return;
    slot.object = nullptr;
    if (++slot.generation == 0)
        slot.generation = 1;
    r.free.push_back(id.index);
}

Object* ObjectRegistry::Find(ObjectId id) noexcept {
    const Registry& r = TheRegistry();
    if (id.index == 0 || id.index >= r.slots.size())
        return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

Object::Object()
    : id_(ObjectRegistry::Register(this)), instanceId_(TheRegistry().nextInstanceId++) {}

Object::~Object() {
    ObjectRegistry::Unregister(id_);
}

void Object::Retire() noexcept {
    ObjectRegistry::Unregister(id_);
}

}  // namespace hexisle
