// SignalSlots and ScopedConnection: a signal's list of callbacks held in place, whatever the
// signal's arguments, and the handle whose end disconnects one of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace hexisle {

namespace signal_detail {
class SignalSlots;
}

// Ends its connection when destroyed or reset, so a listener that dies never hears another
// call. Safe to outlive the signal: the signal tells its handles when it goes.
class [[nodiscard]] ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(signal_detail::SignalSlots& slots, std::uint64_t slotId) noexcept;
    ScopedConnection(ScopedConnection&& other) noexcept;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Reset(); }

    void Reset() noexcept;
    [[nodiscard]] bool connected() const noexcept { return slotId_ != 0; }

  private:
    friend class signal_detail::SignalSlots;

    signal_detail::SignalSlots* slots_ = nullptr;  // none once the signal has gone
    std::uint64_t slotId_ = 0;                     // zero: no connection
};

namespace signal_detail {

// A list whose first few entries sit in place: most signals have one or two listeners (a
// hex's purchase relay has one per signal), so connecting them allocates nothing.
template <class T, std::size_t InPlace>
class InPlaceList {
  public:
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] T& operator[](std::size_t i) noexcept {
        return i < InPlace ? inPlace_[i] : more_[i - InPlace];
    }

    void push_back(const T& value) {
        if (size_ < InPlace) {
            inPlace_[size_] = value;
        } else {
            more_.push_back(value);
        }
        ++size_;
    }

    void resize_down(std::size_t count) {
        more_.resize(count > InPlace ? count - InPlace : 0);
        size_ = count;
    }

  private:
    std::array<T, InPlace> inPlace_{};
    std::vector<T> more_;
    std::size_t size_ = 0;
};

// The callbacks of one signal in connection order. A small callable that copies as bytes lives
// in its slot; any other is held on the heap. A raise calls a copy of each slot, so a listener
// may end the signal's owner and still run to its end; the slots then move to the heap until
// the raise is over, and the rest are called.
class SignalSlots {
  public:
    using Storage = std::array<std::byte, 16>;
    using Invoke = void (*)();  // the signal's typed caller, cast back before each call
    using Release = void (*)(Storage&) noexcept;

    struct Slot {
        std::uint64_t id = 0;  // zero once disconnected
        ScopedConnection* handle = nullptr;
        Invoke invoke = nullptr;
        Release release = nullptr;  // frees a held callable; none for one in place
        alignas(void*) Storage storage{};
    };

    // One raise in progress; nested raises chain to the one they run inside.
    struct RaiseFrame {
        SignalSlots* slots;
        RaiseFrame* outer;
        std::size_t count;                    // slots settled when it began
        std::unique_ptr<SignalSlots> orphan;  // the outermost keeps the slots of an ended signal
    };

  private:
    struct TakeOver {};

  public:
    SignalSlots() = default;
    // Only for OutliveRaise: takes over the slots and retargets their handles and the raises.
    SignalSlots(TakeOver, SignalSlots& from) noexcept;
    SignalSlots(const SignalSlots&) = delete;
    SignalSlots& operator=(const SignalSlots&) = delete;
    // Its handles are told it has gone; during a raise it moves out instead (OutliveRaise).
    ~SignalSlots();

    // Returns the new slot's id; its handle binds itself.
    std::uint64_t Add(const Slot& slot);
    void Disconnect(std::uint64_t slotId) noexcept;
    void Rebind(std::uint64_t slotId, ScopedConnection* handle) noexcept;

    // Begins a raise over the slots settled now (those connected during a raise wait for the
    // next one); EndRaise closes it, sweeping out disconnected slots after the outermost.
    [[nodiscard]] RaiseFrame BeginRaise() noexcept { return {this, innermost_, settled_, {}}; }
    void Enter(RaiseFrame& frame) noexcept { innermost_ = &frame; }
    static void EndRaise(RaiseFrame& frame) noexcept;
    [[nodiscard]] Slot SlotAt(std::size_t index) noexcept { return slots_[index]; }

    // Called as the signal goes: keeps the slots alive until the raises in progress end.
    void OutliveRaise();

    [[nodiscard]] bool raising() const noexcept { return innermost_ != nullptr; }
    [[nodiscard]] std::size_t size() const noexcept { return slots_.size(); }
    [[nodiscard]] std::size_t connectedCount() const noexcept { return connected_; }

  private:
    [[nodiscard]] Slot* FindLive(std::uint64_t slotId) noexcept;
    void Sweep() noexcept;

    InPlaceList<Slot, 2> slots_;
    std::size_t settled_ = 0;  // the first settled_ slots are called by a raise
    std::size_t connected_ = 0;
    std::uint64_t lastId_ = 0;
    RaiseFrame* innermost_ = nullptr;
};

}  // namespace signal_detail

}  // namespace hexisle
