// Signal: a list of callbacks its owner raises; each connection ends when its handle goes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hexisle {

namespace signal_detail {

// What a connection handle needs of its signal, whatever the signal's arguments.
class SlotOwner {
  public:
    virtual ~SlotOwner() = default;
    virtual void Disconnect(std::uint64_t slotId) noexcept = 0;
};

// A list whose first few entries sit in place: most signals have one or two listeners (a
// hex's purchase relay has one per signal), so connecting them allocates nothing beyond the
// signal's shared slot block.
template <class T, std::size_t InPlace>
class InPlaceList {
  public:
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] T& operator[](std::size_t i) noexcept {
        return i < InPlace ? inPlace_[i] : more_[i - InPlace];
    }

    void push_back(T value) {
        if (size_ < InPlace) {
            inPlace_[size_] = std::move(value);
        } else {
            more_.push_back(std::move(value));
        }
        ++size_;
    }

    // Keeps the order of what stays.
    template <class Predicate>
    void erase_if(Predicate drop) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            if (drop((*this)[i]))
                continue;
            if (kept != i)
                (*this)[kept] = std::move((*this)[i]);
            ++kept;
        }
        for (std::size_t i = kept; i < size_ && i < InPlace; ++i)
            inPlace_[i] = T{};
        more_.resize(kept > InPlace ? kept - InPlace : 0);
        size_ = kept;
    }

  private:
    std::array<T, InPlace> inPlace_{};
    std::vector<T> more_;
    std::size_t size_ = 0;
};

}  // namespace signal_detail

// Ends its connection when destroyed or reset, so a listener that dies never hears another
// call. Safe to outlive the signal.
class [[nodiscard]] ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(std::weak_ptr<signal_detail::SlotOwner> owner, std::uint64_t slotId) noexcept
        : owner_(std::move(owner)), slotId_(slotId) {}
    ScopedConnection(ScopedConnection&& other) noexcept
        : owner_(std::exchange(other.owner_, {})), slotId_(std::exchange(other.slotId_, 0)) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Reset();
            owner_ = std::exchange(other.owner_, {});
            slotId_ = std::exchange(other.slotId_, 0);
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Reset(); }

    void Reset() noexcept {
        if (slotId_ == 0)
            return;
        if (const auto owner = owner_.lock())
            owner->Disconnect(slotId_);
        owner_.reset();
        slotId_ = 0;
    }
    [[nodiscard]] bool connected() const noexcept { return slotId_ != 0; }

  private:
    std::weak_ptr<signal_detail::SlotOwner> owner_;
    std::uint64_t slotId_ = 0;  // zero: no connection
};

template <class... Args>
class Signal {
  public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    ScopedConnection Connect(Callback callback) {
        if (!slots_)
            slots_ = std::make_shared<Slots>();
        const std::uint64_t slotId = slots_->Add(std::move(callback));
        return ScopedConnection(slots_, slotId);
    }

    // Callers in order of connection. A callback may connect or disconnect others: those
    // connected during the raise wait for the next one, those disconnected are not called.
    void Raise(Args... args) const {
        if (!slots_)
            return;
        // Held so that a callback may destroy the signal's owner mid-raise.
        const std::shared_ptr<Slots> slots = slots_;
        slots->Raise(args...);
    }

    [[nodiscard]] bool HasListeners() const noexcept { return listenerCount() > 0; }
    [[nodiscard]] std::size_t listenerCount() const noexcept {
        return slots_ ? slots_->connectedCount() : 0;
    }

  private:
    // Connections made during a raise wait in `joining_`, so `slots_` never moves while one of
    // its callbacks runs; disconnected slots are blanked during a raise and swept after it.
    class Slots final : public signal_detail::SlotOwner {
      public:
        std::uint64_t Add(Callback callback) {
            const std::uint64_t slotId = ++lastId_;
            if (raising_ > 0) {
                joining_.push_back({slotId, std::move(callback)});
            } else {
                slots_.push_back({slotId, std::move(callback)});
            }
            ++connected_;
            return slotId;
        }

        void Disconnect(std::uint64_t slotId) noexcept override {
            if (Blank(joining_, slotId) || Blank(slots_, slotId)) {
                --connected_;
                if (raising_ == 0)
                    Sweep();
            }
        }

        void Raise(Args... args) {
            ++raising_;
            struct EndOfRaise {
                Slots& slots;
                ~EndOfRaise() {
                    if (--slots.raising_ == 0)
                        slots.Sweep();
                }
            } end{*this};
            const std::size_t count = slots_.size();
            for (std::size_t i = 0; i < count; ++i)
                if (Slot& slot = slots_[i]; slot.id != 0)
                    slot.callback(args...);
        }

        [[nodiscard]] std::size_t connectedCount() const noexcept { return connected_; }

      private:
        struct Slot {
            std::uint64_t id = 0;  // zero once disconnected
            Callback callback;
        };

        template <class List>
        static bool Blank(List& list, std::uint64_t slotId) noexcept {
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].id == slotId) {
                    list[i].id = 0;
                    return true;
                }
            return false;
        }

        void Sweep() noexcept {
            slots_.erase_if([](const Slot& slot) { return slot.id == 0; });
            for (Slot& slot : joining_)
                if (slot.id != 0)
                    slots_.push_back(std::move(slot));
            joining_.clear();
        }

        signal_detail::InPlaceList<Slot, 2> slots_;
        std::vector<Slot> joining_;
        std::uint64_t lastId_ = 0;
        std::size_t connected_ = 0;
        int raising_ = 0;
    };

    std::shared_ptr<Slots> slots_;  // made at the first connection
};

}  // namespace hexisle
