// Components of one class that are enabled and active, in the order they became so.
#pragma once

#include <cstdint>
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
        const ObjectId id = member.id();
        if (PlaceOf(id) != kAbsent)
            return;
        if (placeByIndex_.size() <= id.index)
            placeByIndex_.resize(std::size_t(id.index) + 1, kAbsent);
        placeByIndex_[id.index] = static_cast<std::uint32_t>(members_.size());
        members_.emplace_back(member);
    }
    void Remove(const T& member) {
        const ObjectId id = member.id();
        const std::uint32_t place = PlaceOf(id);
        if (place == kAbsent)
            return;
        members_[place] = nullptr;
        placeByIndex_[id.index] = kAbsent;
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
    static constexpr std::uint32_t kAbsent = UINT32_MAX;

    // Places are kept by the id's slot in the object registry, whose slots are reused, and a
    // member torn down without OnDisable leaves its place behind: a place counts only while the
    // member there still carries the same id.
    [[nodiscard]] std::uint32_t PlaceOf(ObjectId id) const noexcept {
        if (id.index >= placeByIndex_.size())
            return kAbsent;
        const std::uint32_t place = placeByIndex_[id.index];
        return place < members_.size() && members_[place].id() == id ? place : kAbsent;
    }
    void Compact() {
        std::erase_if(members_, [](const Ref<T>& ref) { return ref.IsMissing(); });
        for (std::size_t i = 0; i < members_.size(); ++i)
            placeByIndex_[members_[i].id().index] = static_cast<std::uint32_t>(i);
        holes_ = 0;
    }

    std::vector<Ref<T>> members_;  // removed members leave a hole until the next compaction
    std::vector<std::uint32_t> placeByIndex_;  // by ObjectId::index
    std::size_t holes_ = 0;
};

}  // namespace hexisle
