// IdleQueue: a first-in first-out ring of idle pool copies that allocates only when it grows,
// so handing copies out and taking them back costs no allocation once the pool is warm.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace hexisle {

template <class T>
class IdleQueue {
  public:
    [[nodiscard]] bool empty() const noexcept { return count_ == 0; }
    [[nodiscard]] std::size_t size() const noexcept { return count_; }

    void PushBack(T value) {
        if (count_ == slots_.size())
            Grow();
        slots_[(head_ + count_) & mask_] = std::move(value);
        ++count_;
    }

    // The oldest entry; the queue must not be empty.
    [[nodiscard]] T PopFront() {
        T value = std::move(slots_[head_]);
        slots_[head_] = T{};
        head_ = (head_ + 1) & mask_;
        --count_;
        return value;
    }

    // The i-th oldest entry.
    [[nodiscard]] const T& operator[](std::size_t i) const {
        return slots_[(head_ + i) % slots_.size()];
    }

  private:
    void Grow() {
        std::vector<T> grown(slots_.empty() ? 8 : slots_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i)
            grown[i] = std::move(slots_[(head_ + i) & mask_]);
        slots_ = std::move(grown);
        mask_ = slots_.size() - 1;
        head_ = 0;
    }

    std::vector<T> slots_;  // a power of two long, so positions wrap with a mask
    std::size_t mask_ = 0;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace hexisle
