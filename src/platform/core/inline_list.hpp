// InlineList: a short list kept inside its owner, spilling to the heap only past its inline room.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace hexisle {

// For the short lists that every tile of an island keeps (a proxy's pairs, a hex's reported
// neighbours): a freshly built island stores them without one allocation (and without first
// touching fresh heap pages) per tile. Order is the order of push_back, with swap-removal as the
// owner does it; once spilled the list stays on the heap until cleared, so it never moves back and
// forth at the limit.
template <class T, std::size_t kInlineCount>
requires std::is_trivially_copyable_v<T>
class InlineList {
  public:
    InlineList() = default;
    InlineList(InlineList&& other) noexcept
        : inline_(other.inline_),
          size_(other.size_),
          spilled_(other.spilled_),
          heap_(std::move(other.heap_)) {
        other.size_ = 0;
        other.spilled_ = false;
    }
    InlineList& operator=(InlineList&& other) noexcept {
        inline_ = other.inline_;
        size_ = std::exchange(other.size_, 0);
        spilled_ = std::exchange(other.spilled_, false);
        heap_ = std::move(other.heap_);
        return *this;
    }

    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
    [[nodiscard]] T* begin() noexcept { return data(); }
    [[nodiscard]] T* end() noexcept { return data() + size_; }
    [[nodiscard]] const T* begin() const noexcept { return data(); }
    [[nodiscard]] const T* end() const noexcept { return data() + size_; }
    [[nodiscard]] T& operator[](std::size_t i) noexcept { return data()[i]; }
    [[nodiscard]] const T& operator[](std::size_t i) const noexcept { return data()[i]; }
    [[nodiscard]] T& back() noexcept { return data()[size_ - 1]; }

    void push_back(const T& value) {
        if (!spilled_ && size_ < kInlineCount) {
            inline_[size_++] = value;
            return;
        }
        if (!spilled_) {
            if (!heap_)
                heap_ = std::make_unique<std::vector<T>>();
            heap_->assign(inline_.begin(), inline_.begin() + size_);
            spilled_ = true;
        }
        heap_->push_back(value);
        ++size_;
    }
    void pop_back() noexcept {
        if (spilled_)
            heap_->pop_back();
        --size_;
    }
    // The heap room, if any, stays for the next time the list grows that long.
    void clear() noexcept {
        if (heap_)
            heap_->clear();
        spilled_ = false;
        size_ = 0;
    }

  private:
    [[nodiscard]] T* data() noexcept { return spilled_ ? heap_->data() : inline_.data(); }
    [[nodiscard]] const T* data() const noexcept {
        return spilled_ ? heap_->data() : inline_.data();
    }

    std::array<T, kInlineCount> inline_{};
    std::uint32_t size_ = 0;
    bool spilled_ = false;
    std::unique_ptr<std::vector<T>> heap_;
};

}  // namespace hexisle
