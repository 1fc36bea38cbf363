// Delayed invocations: a heap by due time over a table that cancelling edits.
#include "platform/routines/invoker.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/scene/component.hpp"

namespace hexisle {
namespace {
// Frame times are floats summed in doubles; this keeps a 3 s delay from missing by a rounding.
constexpr double kDueTolerance = 1e-5;

// The unchecked cast holds because the ids stored here come from Schedule, which accepts only
// components; null means the owner is gone.
Component* LiveOwner(ObjectId owner) {
    return static_cast<Component*>(ObjectRegistry::Find(owner));
}
}  // namespace

// At time 10 a 3 s delay is due at 13; the frame stamp keeps even a zero delay from running in the
// current frame.
InvokeHandle Invoker::Schedule(Component& owner, std::function<void()> action, double seconds,
                               double repeatSeconds) {
    const std::uint64_t id = nextId_++;
    const double due = clock_.time() + seconds;
    pending_.emplace(
        id, Pending{owner.id(), std::move(action), due, repeatSeconds, clock_.frameCount()});
    ++owner.pendingInvokes_;
    queue_.push({due, id});
    return {id};
}

void Invoker::Forget(std::unordered_map<std::uint64_t, Pending>::iterator it) {
    if (Component* owner = LiveOwner(it->second.owner))
        --owner->pendingInvokes_;
    pending_.erase(it);
}

// Leaves the heap entry behind for Tick to drop once its id is missing from the table; an unknown
// or finished handle does nothing.
void Invoker::Cancel(InvokeHandle handle) {
    if (auto it = pending_.find(handle.id); it != pending_.end())
        Forget(it);
}

void Invoker::CancelAll(Component& owner) {
    if (owner.pendingInvokes_ == 0)
        return;
    std::erase_if(pending_, [&](const auto& entry) { return entry.second.owner == owner.id(); });
    owner.pendingInvokes_ = 0;
}

bool Invoker::IsPending(InvokeHandle handle) const {
    auto it = pending_.find(handle.id);
    return it != pending_.end() && ObjectRegistry::IsAlive(it->second.owner);
}

bool Invoker::HasAny(const Component& owner) const {
    return owner.pendingInvokes_ > 0;
}

void Invoker::Tick() {
    if (clock_.timeScale() <= 0.f)
        return;
    const double now = clock_.time() + kDueTolerance;
    std::vector<Entry> later;
    while (!queue_.empty() && queue_.top().due <= now) {
        const Entry entry = queue_.top();
        queue_.pop();
        auto it = pending_.find(entry.id);
        if (it == pending_.end() || it->second.due != entry.due)
            continue;
        const ObjectId owner = it->second.owner;
        if (!LiveOwner(owner)) {
            pending_.erase(it);
            continue;
        }
        // Held aside until the loop ends: pushed straight back, an entry already due would be
        // popped again forever.
        if (it->second.frame >= clock_.frameCount()) {
            later.push_back(entry);
            continue;
        }
        // Copied out: the action may cancel itself or schedule more, which rehashes the table.
        std::function<void()> action = it->second.action;
        if (it->second.repeat > 0.0) {
            // Counts from the old due time, so repeats don't drift: due at 10 with repeat 0.5, a
            // frame at 10.7 runs it for 10 and again for 10.5, leaving 11.
            it->second.due += it->second.repeat;
            queue_.push({it->second.due, entry.id});
        } else {
            // Done before the action, so that inside it the handle is no longer pending and the
            // owner's count is already lower.
            Forget(it);
        }
        try {
            action();
        } catch (const std::exception& e) {
            // Looked up afresh, as the action may have destroyed its owner.
            Log::Error(std::string("Delayed invocation failed: ") + e.what(), LiveOwner(owner));
        } catch (...) {
            Log::Error("Delayed invocation failed", LiveOwner(owner));
        }
    }
    for (const Entry& entry : later)
        queue_.push(entry);
}

}  // namespace hexisle
