// The generational slot table behind object handles.
#include "platform/scene/object.hpp"

namespace hexisle {

ObjectId ObjectRegistry::Register(Object* object) {
    if (slots_.empty())
        slots_.emplace_back();  // slot 0 stays empty: zero means none
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        // The generation first: should the slot fail to fit, no id names it yet.
        generations_.push_back(Slot{}.generation);
        slots_.emplace_back();
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) noexcept {
    if (id.index == 0 || id.index >= slots_.size())
        return;
    Slot& slot = slots_[id.index];
    if (slot.generation != id.generation)
        return;
    slot.object = nullptr;
    if (++slot.generation == 0)
        slot.generation = 1;
    generations_[id.index - 1] = slot.generation;
    free_.push_back(id.index);
}

Object::Object()
    : id_(ObjectRegistry::Register(this)), instanceId_(ObjectRegistry::nextInstanceId_++) {}

Object::~Object() {
    ObjectRegistry::Unregister(id_);
}

void Object::Retire() noexcept {
    ObjectRegistry::Unregister(id_);
}

}  // namespace hexisle
