// Dense storage of one kind of tween record; dead records are dropped in one stable pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/tween/tween_records.hpp"

namespace hexisle {

// Stable so that tweens of one kind run in creation order: the newest write to a value wins.
template <class Record>
class TweenPool {
  public:
    [[nodiscard]] std::size_t size() const noexcept { return records_.size(); }
    [[nodiscard]] Record& operator[](std::size_t index) noexcept { return records_[index]; }
    [[nodiscard]] const Record& operator[](std::size_t index) const noexcept {
        return records_[index];
    }

    Record& Add(Record record) {
        records_.push_back(std::move(record));
        return records_.back();
    }
    Record& Emplace() { return records_.emplace_back(); }
    void MarkDead(Record& record) noexcept {
        record.head.flags |= TweenFlag::kDead;
        ++deadCount_;
    }
    [[nodiscard]] std::uint32_t deadCount() const noexcept { return deadCount_; }

    // Removes dead records; `moved(record, newIndex)` runs for each survivor that moved.
    template <class OnMoved>
    void Compact(OnMoved&& moved) {
        if (deadCount_ == 0)
            return;
        std::size_t write = 0;
        for (std::size_t read = 0; read < records_.size(); ++read) {
            if (records_[read].head.IsDead())
                continue;
            if (write != read) {
                records_[write] = std::move(records_[read]);
                moved(records_[write], write);
            }
            ++write;
        }
        records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(write), records_.end());
        deadCount_ = 0;
    }

    void Clear() noexcept {
        records_.clear();
        deadCount_ = 0;
    }

  private:
    std::vector<Record> records_;
    std::uint32_t deadCount_ = 0;
};

}  // namespace hexisle
