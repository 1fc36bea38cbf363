// Signal: a list of callbacks its owner raises; each connection ends when its handle goes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hexisle {

// Ends its connection when destroyed or reset, so a listener that dies never hears another
// call. Safe to outlive the signal.
class [[nodiscard]] ScopedConnection {
  public:
    ScopedConnection() = default;
    explicit ScopedConnection(std::function<void()> disconnect)
        : disconnect_(std::move(disconnect)) {}
    ScopedConnection(ScopedConnection&& other) noexcept
        : disconnect_(std::exchange(other.disconnect_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Reset();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Reset(); }

    void Reset() noexcept {
        if (auto disconnect = std::exchange(disconnect_, {}))
            disconnect();
    }
    [[nodiscard]] bool connected() const noexcept { return static_cast<bool>(disconnect_); }

  private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Signal {
  public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    ScopedConnection Connect(Callback callback) {
        auto slot = std::make_shared<Slot>(Slot{std::move(callback), true});
        slots_->push_back(slot);
        std::weak_ptr<Slots> slots = slots_;
        std::weak_ptr<Slot> weakSlot = slot;
        return ScopedConnection([slots, weakSlot] {
            const auto owner = slots.lock();
            const auto target = weakSlot.lock();
            if (!owner || !target)
                return;
            target->connected = false;
            std::erase(*owner, target);
        });
    }

    // Callers in order of connection. A callback may connect or disconnect others: those
    // connected during the raise wait for the next one, those disconnected are not called.
    void Raise(Args... args) const {
        const Slots snapshot = *slots_;
        for (const auto& slot : snapshot)
            if (slot->connected)
                slot->callback(args...);
    }

    [[nodiscard]] bool HasListeners() const noexcept { return !slots_->empty(); }
    [[nodiscard]] std::size_t listenerCount() const noexcept { return slots_->size(); }

  private:
    struct Slot {
        Callback callback;
        bool connected;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace hexisle
