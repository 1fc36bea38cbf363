// Components of one class that are enabled and active, in the order they became so.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/ref.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

// Kept per world (`world.System<EnabledSet<Camera>>()`) so cameras, canvases and the front-end's
// draw lists never walk the whole scene. Members add themselves in OnEnable and leave in OnDisable;
// a handle that reads as missing is skipped, so a member torn down without OnDisable is harmless.
template <class T>
class EnabledSet final : public WorldSystem {
  public:
    explicit EnabledSet(World& world) : WorldSystem(world) {}

    void Add(T& member) {
        Remove(member);
        members_.emplace_back(member);
    }
    void Remove(const T& member) noexcept {
        std::erase_if(members_, [&](const Ref<T>& ref) { return ref.id() == member.id(); });
    }

    // Live members, oldest first.
    [[nodiscard]] std::vector<T*> Members() const {
        std::vector<T*> live;
        live.reserve(members_.size());
        for (const Ref<T>& ref : members_)
            if (T* member = ref.get())
                live.push_back(member);
        return live;
    }

  private:
    std::vector<Ref<T>> members_;
};

}  // namespace hexisle
