// SignalSlots and ScopedConnection: connecting, disconnecting, and raises that outlive their
// signal.
#include "platform/services/signal_slots.hpp"

#include <utility>

namespace hexisle {

// Keeps a signal's slots and the handles that own the connections pointing at each other through
// connects, moves, disconnects and the signal's end. A handle knows its slot by id, so slots may
// shift in the list; a slot knows its handle by address, so a moved handle must rebind. During a
// raise, Disconnect only marks the slot with id 0, and Sweep removes it once the outermost raise
// ends. If the signal goes during a raise, OutliveRaise moves the slots to an object owned by the
// outermost frame.
ScopedConnection::ScopedConnection(signal_detail::SignalSlots& slots, std::uint64_t slotId) noexcept
    : slots_(&slots), slotId_(slotId) {
    slots.Rebind(slotId, this);
}

ScopedConnection::ScopedConnection(ScopedConnection&& other) noexcept
    : slots_(std::exchange(other.slots_, nullptr)), slotId_(std::exchange(other.slotId_, 0)) {
    if (slots_)
        slots_->Rebind(slotId_, this);
}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
        // Ends the connection held so far; otherwise its slot would stay live, with a pointer to a
        // handle that now stands for another id.
        Reset();
        slots_ = std::exchange(other.slots_, nullptr);
        slotId_ = std::exchange(other.slotId_, 0);
        if (slots_)
            slots_->Rebind(slotId_, this);
    }
    return *this;
}

void ScopedConnection::Reset() noexcept {
    if (slotId_ == 0)
        return;
    // The signal's end clears slots_ but not slotId_, so there may be nothing to disconnect and
    // only the fields to clear.
    if (slots_)
        slots_->Disconnect(slotId_);
    slots_ = nullptr;
    slotId_ = 0;
}

namespace signal_detail {

SignalSlots::SignalSlots(TakeOver, SignalSlots& from) noexcept
    : slots_(std::move(from.slots_)),
      settled_(from.settled_),
      connected_(from.connected_),
      lastId_(from.lastId_),
      innermost_(std::exchange(from.innermost_, nullptr)) {
    // Moving the list copies its in-place entries and its size, so the source must be emptied, or
    // its destructor would release the same callables again and cut off the handles.
    from.slots_.resize_down(0);
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (ScopedConnection* handle = slots_[i].handle)
            handle->slots_ = this;
    for (RaiseFrame* frame = innermost_; frame; frame = frame->outer)
        frame->slots = this;
}

SignalSlots::~SignalSlots() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.handle)
            slot.handle->slots_ = nullptr;
        if (slot.release)
            slot.release(slot.storage);
    }
}

std::uint64_t SignalSlots::Add(const Slot& slot) {
    Slot added = slot;
    added.id = lastId_ + 1;
    added.handle = nullptr;
    slots_.push_back(added);
    lastId_ = added.id;
    // A slot added during a raise stays beyond settled_ until Sweep. With two settled slots and a
    // third added mid-raise, a nested raise still calls two; the next raise after the outermost
    // calls three.
    if (!raising())
        settled_ = slots_.size();
    ++connected_;
    return added.id;
}

void SignalSlots::Disconnect(std::uint64_t slotId) noexcept {
    Slot* slot = FindLive(slotId);
    if (!slot)
        return;
    // The callable is not released here: a raise may be running a copy of this slot that still
    // points to it.
    slot->id = 0;
    slot->handle = nullptr;
    --connected_;
    if (!raising())
        Sweep();
}

void SignalSlots::Rebind(std::uint64_t slotId, ScopedConnection* handle) noexcept {
    if (Slot* slot = FindLive(slotId))
        slot->handle = handle;
}

void SignalSlots::EndRaise(RaiseFrame& frame) noexcept {
    // Read from the frame, because OutliveRaise may have pointed it at the moved slots after the
    // signal went.
    SignalSlots& slots = *frame.slots;
    slots.innermost_ = frame.outer;
    if (!slots.raising())
        slots.Sweep();
}

void SignalSlots::OutliveRaise() {
    auto moved = std::make_unique<SignalSlots>(TakeOver{}, *this);
    // Nested raises end first, so only the outermost frame lasts long enough to own the slots for
    // them all.
    RaiseFrame* outermost = moved->innermost_;
    while (outermost->outer)
        outermost = outermost->outer;
    outermost->orphan = std::move(moved);
}

// Newest first: a handle binds itself right after its slot is added.
SignalSlots::Slot* SignalSlots::FindLive(std::uint64_t slotId) noexcept {
    for (std::size_t i = slots_.size(); i-- > 0;)
        if (slots_[i].id == slotId)
            return &slots_[i];
    return nullptr;
}

// Keeps the order of what stays.
void SignalSlots::Sweep() noexcept {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.id == 0) {
            if (slot.release)
                slot.release(slot.storage);
            continue;
        }
        // Closes the gaps: ids 1, 0, 3 become 1, 3. Handles need no update, as they look their
        // slots up by id.
        if (kept != i)
            slots_[kept] = slot;
        ++kept;
    }
    slots_.resize_down(kept);
    settled_ = kept;
}

}  // namespace signal_detail
}  // namespace hexisle
