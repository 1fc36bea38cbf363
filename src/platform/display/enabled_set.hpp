// Components of one class that are enabled and active, in the order they became so.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/scene/ref.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

// Kept per world (`world.System<EnabledSet<Camera>>()`) so cameras, canvases and the front-end's
// draw lists never walk the whole scene. Members add themselves in OnEnable and leave in
// OnDisable; a handle that reads as missing is skipped, so a member torn down without OnDisable
// is harmless. Adding and removing cost the same however many members there are: a whole island
// switching off must not turn quadratic.
template <class T>
class EnabledSet final : public WorldSystem {
  public:
    explicit EnabledSet(World& world) : WorldSystem(world) {}

    void Add(T& member) {
        const auto [slot, added] = slots_.try_emplace(Key(member.id()), members_.size());
        if (added)
            members_.emplace_back(member);
    }
    void Remove(const T& member) {
        auto it = slots_.find(Key(member.id()));
        if (it == slots_.end())
            return;
        members_[it->second] = nullptr;
        slots_.erase(it);
        if (++holes_ * 2 > members_.size())
            Compact();
    }

    // Live members, oldest first.
    [[nodiscard]] std::vector<T*> Members() const {
        std::vector<T*> live;
        live.reserve(members_.size() - holes_);
        for (const Ref<T>& ref : members_)
            if (T* member = ref.get())
                live.push_back(member);
        return live;
    }
    // The oldest live member that `match` accepts, or nullptr; allocates nothing.
    template <class Match>
    [[nodiscard]] T* FindFirst(Match&& match) const {
        for (const Ref<T>& ref : members_)
            if (T* member = ref.get(); member && match(*member))
                return member;
        return nullptr;
    }

  private:
    static std::uint64_t Key(ObjectId id) noexcept {
        return (std::uint64_t(id.generation) << 32) | id.index;
    }
    void Compact() {
        std::erase_if(members_, [](const Ref<T>& ref) { return ref.IsMissing(); });
        slots_.clear();
        for (std::size_t i = 0; i < members_.size(); ++i)
            slots_.emplace(Key(members_[i].id()), i);
        holes_ = 0;
    }

    std::vector<Ref<T>> members_;  // removed members leave a hole until the next compaction
    std::unordered_map<std::uint64_t, std::size_t> slots_;
    std::size_t holes_ = 0;
};

}  // namespace hexisle
