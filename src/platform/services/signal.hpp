// Signal: a list of callbacks its owner raises; each connection ends when its handle goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/services/signal_slots.hpp"

namespace hexisle {

// Connecting allocates nothing for a small callable that copies as bytes and whose call changes
// nothing of its own (a lambda that captures `this` or a few references); any other callable is
// kept in a Callback on the heap.
template <class... Args>
class Signal {
  public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        if (slots_.raising())
            slots_.OutliveRaise();
    }

    template <class F>
    requires std::is_invocable_v < std::decay_t<F>
    &, Args... > ScopedConnection Connect(F&& callable) {
        using Stored = std::decay_t<F>;
        Slot slot;
        if constexpr (kInPlace<Stored>) {
            std::memcpy(slot.storage.data(), std::addressof(callable), sizeof(Stored));
            slot.invoke = reinterpret_cast<Slots::Invoke>(&CallInPlace<Stored>);
            return ScopedConnection(slots_, slots_.Add(slot));
        } else {
            auto held = std::make_unique<Callback>(std::forward<F>(callable));
            const Callback* address = held.get();
            // NOLINTNEXTLINE(bugprone-sizeof-expression): the pointer itself is what is held
            std::memcpy(slot.storage.data(), &address, sizeof(address));
            slot.invoke = reinterpret_cast<Slots::Invoke>(&CallHeld);
            slot.release = &ReleaseHeld;
            const std::uint64_t slotId = slots_.Add(slot);
            static_cast<void>(held.release());  // the slot's from now on
            return ScopedConnection(slots_, slotId);
        }
    }

    // Callers in order of connection. A callback may connect or disconnect others: those
    // connected during the raise wait for the next one, those disconnected are not called. A
    // callback may end the signal's owner; the remaining ones are still called.
    void Raise(Args... args) const {
        if (slots_.size() == 0)
            return;
        Slots::RaiseFrame frame = slots_.BeginRaise();
        slots_.Enter(frame);
        struct EndOfRaise {
            Slots::RaiseFrame& frame;
            ~EndOfRaise() { Slots::EndRaise(frame); }
        } end{frame};
        for (std::size_t i = 0; i < frame.count; ++i) {
            // A copy: the callable runs from it even if its signal goes during the call.
            const Slot slot = frame.slots->SlotAt(i);
            if (slot.id != 0)
                reinterpret_cast<Caller>(slot.invoke)(slot.storage, args...);
        }
    }

    [[nodiscard]] bool HasListeners() const noexcept { return listenerCount() > 0; }
    [[nodiscard]] std::size_t listenerCount() const noexcept { return slots_.connectedCount(); }

  private:
    using Slots = signal_detail::SignalSlots;
    using Slot = Slots::Slot;
    using Storage = Slots::Storage;
    using Caller = void (*)(const Storage&, Args...);

    template <class F>
    static constexpr bool kInPlace =
        sizeof(F) <= sizeof(Storage) && alignof(F) <= alignof(void*) &&
        std::is_trivially_copyable_v<F>&& std::is_trivially_destructible_v<F>&& std::is_invocable_v<
            const F&, Args...>;

    template <class F>
    static void CallInPlace(const Storage& storage, Args... args) {
        const F& callable = *std::launder(reinterpret_cast<const F*>(storage.data()));
        static_cast<void>(callable(std::forward<Args>(args)...));
    }

    static const Callback* HeldIn(const Storage& storage) noexcept {
        const Callback* held = nullptr;
        std::memcpy(&held, storage.data(), sizeof(held));  // NOLINT(bugprone-sizeof-expression)
        return held;
    }
    static void CallHeld(const Storage& storage, Args... args) {
        (*HeldIn(storage))(std::forward<Args>(args)...);
    }
    static void ReleaseHeld(Storage& storage) noexcept {
        std::unique_ptr<const Callback> owned(HeldIn(storage));
    }

    mutable Slots slots_;
};

}  // namespace hexisle
