// Callbacks of tweens, kept out of the records and only for tweens that were given one.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace hexisle {

// Entries never move (a deque), so a callback may add others while it runs; while the store is
// held, a released entry keeps its function alive until the hold ends, so a callback may kill
// the tween that owns it. Generations let queued calls notice a release.
template <class Signature>
class CallbackStore {
  public:
    using Function = std::function<Signature>;

    struct Ticket {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };

    [[nodiscard]] std::uint32_t Add(Function function) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(entries_.size());
            entries_.emplace_back();
        }
        entries_[index].function = std::move(function);
        entries_[index].live = true;
        return index;
    }

    void Release(std::uint32_t index) {
        if (index == 0 || !entries_[index].live)
            return;
        Entry& entry = entries_[index];
        entry.live = false;
        if (++entry.generation == 0)
            entry.generation = 1;
        if (holds_ > 0) {
            retiring_.push_back(index);
            return;
        }
        entry.function = nullptr;
        free_.push_back(index);
    }

    [[nodiscard]] Ticket TicketFor(std::uint32_t index) const noexcept {
        return {index, entries_[index].generation};
    }
    // The function behind a ticket, or nullptr once its entry was released.
    [[nodiscard]] Function* Find(Ticket ticket) noexcept {
        if (ticket.index == 0 || ticket.index >= entries_.size())
            return nullptr;
        Entry& entry = entries_[ticket.index];
        return entry.live && entry.generation == ticket.generation && entry.function
                   ? &entry.function
                   : nullptr;
    }

    void Hold() noexcept { ++holds_; }
    void Unhold() {
        if (--holds_ > 0)
            return;
        for (std::uint32_t index : retiring_) {
            entries_[index].function = nullptr;
            free_.push_back(index);
        }
        retiring_.clear();
    }

    // Releases every entry; safe inside a held call, like Release.
    void Clear() {
        for (std::uint32_t index = 1; index < entries_.size(); ++index)
            Release(index);
    }

  private:
    struct Entry {
        Function function;
        std::uint32_t generation = 1;
        bool live = false;
    };

    std::deque<Entry> entries_ = std::deque<Entry>(1);  // entry 0 stays empty: zero is none
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> retiring_;
    int holds_ = 0;
};

}  // namespace hexisle
