// KeyMap: an open-addressing map from 64-bit keys to 32-bit values, for grid cells and pairs,
// where the standard map's node per entry and prime modulo cost more than the work itself.
#pragma once

#include <cstdint>
#include <vector>

namespace hexisle {

// Linear probing in a power-of-two table; erasing shifts the run back, so there are no
// tombstones and lookups stay short however many inserts and erases a long game makes.
class KeyMap {
  public:
    static constexpr std::uint32_t kMissing = 0xFFFFFFFFu;

    [[nodiscard]] std::uint32_t Find(std::uint64_t key) const noexcept {
        if (slots_.empty())
            return kMissing;
        for (std::size_t i = SlotOf(key);; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.value == kMissing)
                return kMissing;
            if (slot.key == key)
                return slot.value;
        }
    }
    [[nodiscard]] bool Contains(std::uint64_t key) const noexcept { return Find(key) != kMissing; }

    // Adds or replaces; `value` must not be kMissing.
    void Insert(std::uint64_t key, std::uint32_t value) {
        if ((size_ + 1) * 4 > slots_.size() * 3)
            Grow();
        for (std::size_t i = SlotOf(key);; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.value == kMissing) {
                slot = {key, value};
                ++size_;
                return;
            }
            if (slot.key == key) {
                slot.value = value;
                return;
            }
        }
    }

    void Erase(std::uint64_t key) noexcept {
        if (slots_.empty())
            return;
        std::size_t hole = SlotOf(key);
        for (;; hole = (hole + 1) & mask_) {
            if (slots_[hole].value == kMissing)
                return;
            if (slots_[hole].key == key)
                break;
        }
        // Pull later entries of the run into the hole unless they already sit at or after home.
        for (std::size_t next = (hole + 1) & mask_;; next = (next + 1) & mask_) {
            const Slot& candidate = slots_[next];
            if (candidate.value == kMissing)
                break;
            const std::size_t home = SlotOf(candidate.key);
            const bool homeInGap =
                hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (homeInGap)
                continue;
            slots_[hole] = candidate;
            hole = next;
        }
        slots_[hole].value = kMissing;
        --size_;
    }

    void Clear() noexcept {
        for (Slot& slot : slots_)
            slot.value = kMissing;
        size_ = 0;
    }
    [[nodiscard]] std::size_t size() const noexcept { return size_; }

  private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t value = kMissing;
    };

    [[nodiscard]] std::size_t SlotOf(std::uint64_t key) const noexcept {
        // Fibonacci hashing: neighbouring cells and pairs land far apart.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        size_ = 0;
        for (const Slot& slot : old)
            if (slot.value != kMissing)
                Insert(slot.key, slot.value);
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

}  // namespace hexisle
