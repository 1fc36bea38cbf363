// An ordered list of callbacks with removable entries, as a button's click listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace hexisle {

// Ids start at one so a zeroed id names no listener.
struct ListenerId {
    std::uint64_t value = 0;
    friend constexpr bool operator==(ListenerId, ListenerId) noexcept = default;
};

template <class... Args>
class ListenerList {
  public:
    using Listener = std::function<void(Args...)>;

    ListenerId Add(Listener listener) {
        const ListenerId id{++lastId_};
        entries_.push_back({id, std::move(listener)});
        return id;
    }
    // False when no listener has that id (already removed, or never added).
    bool Remove(ListenerId id) noexcept {
        return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    void Clear() noexcept { entries_.clear(); }
    [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }
    [[nodiscard]] bool empty() const noexcept { return entries_.empty(); }

    // Calls the listeners in the order they were added. A listener removed by an earlier one is
    // skipped; one added during the call waits for the next call. `call` runs each listener,
    // so the owner can guard it (the world's hook runner logs an exception and goes on).
    template <class Call>
    void InvokeEach(Call&& call, Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (!Contains(entry.id))
                continue;
            call([&] { entry.listener(args...); });
        }
    }
    void Invoke(Args... args) const {
        InvokeEach([](auto&& run) { run(); }, args...);
    }

  private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    [[nodiscard]] bool Contains(ListenerId id) const noexcept {
        for (const Entry& e : entries_)
            if (e.id == id)
                return true;
        return false;
    }

    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
};

}  // namespace hexisle
