// HandlerList: an event's callbacks, added and removed by id and raised in the order added.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hexisle {

struct HandlerId {
    std::uint64_t value = 0;

    [[nodiscard]] constexpr bool IsNone() const noexcept { return value == 0; }
    friend constexpr bool operator==(HandlerId, HandlerId) noexcept = default;
};

// A raise calls the handlers present when it began, as a delegate's invocation list would:
// handlers added or removed by a handler take effect from the next raise.
template <class... Args>
class HandlerList {
  public:
    using Handler = std::function<void(Args...)>;

    HandlerId Add(Handler handler) {
        const HandlerId id{nextId_++};
        entries_.push_back({id, std::make_shared<const Handler>(std::move(handler))});
        return id;
    }

    bool Remove(HandlerId id) {
        return std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; }) > 0;
    }

    void Raise(Args... args) const {
        if (entries_.empty())
            return;
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot)
            if (*entry.handler)
                (*entry.handler)(args...);
    }

    [[nodiscard]] bool empty() const noexcept { return entries_.empty(); }
    [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }
    void Clear() noexcept { entries_.clear(); }

  private:
    struct Entry {
        HandlerId id;
        std::shared_ptr<const Handler> handler;
    };

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace hexisle
