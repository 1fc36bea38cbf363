// The generational slot table that turns tween handles into records of the kind pools.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/tween/tween_handle.hpp"
#include "platform/tween/tween_records.hpp"

namespace hexisle {

class TweenSlots {
  public:
    struct Slot {
        std::uint32_t generation = 1;
        std::uint32_t dense = 0;  // index in the pool of its kind
        TweenKind kind = TweenKind::Float;
        bool live = false;
    };

    [[nodiscard]] TweenHandle Acquire(TweenKind kind, std::uint32_t dense) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        slot.dense = dense;
        slot.kind = kind;
        slot.live = true;
        ++liveCount_;
        return {index, slot.generation};
    }

    void Release(std::uint32_t index) noexcept {
        Slot& slot = slots_[index];
        if (!slot.live)
            return;
        slot.live = false;
        --liveCount_;
        if (++slot.generation == 0)
            slot.generation = 1;
        free_.push_back(index);
    }

    // The slot of a live tween, or nullptr for none and stale handles.
    [[nodiscard]] const Slot* Find(TweenHandle handle) const noexcept {
        if (handle.index == 0 || handle.index >= slots_.size())
            return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.live && slot.generation == handle.generation ? &slot : nullptr;
    }
    [[nodiscard]] std::size_t liveCount() const noexcept { return liveCount_; }
    void Move(std::uint32_t index, std::uint32_t dense) noexcept { slots_[index].dense = dense; }

    void ReleaseAll() noexcept {
        for (std::uint32_t index = 1; index < slots_.size(); ++index)
            if (slots_[index].live)
                Release(index);
    }

  private:
    std::vector<Slot> slots_ = std::vector<Slot>(1);  // slot 0 stays empty: zero is none
    std::vector<std::uint32_t> free_;
    std::size_t liveCount_ = 0;
};

}  // namespace hexisle
