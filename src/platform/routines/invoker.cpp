// Delayed invocations: a heap by due time over a table that cancelling edits.
#include "platform/routines/invoker.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/scene/component.hpp"

namespace hexisle {

InvokeHandle Invoker::Schedule(const Component& owner, std::function<void()> action, double seconds,
                               double repeatSeconds) {
    const std::uint64_t id = nextId_++;
    const double due = clock_.time() + seconds;
    pending_.emplace(
        id, Pending{owner.id(), std::move(action), due, repeatSeconds, clock_.frameCount()});
    queue_.push({due, id});
    return {id};
}

void Invoker::CancelAll(const Component& owner) {
    std::erase_if(pending_, [&](const auto& entry) { return entry.second.owner == owner.id(); });
}

bool Invoker::HasAny(const Component& owner) const {
    for (const auto& [id, pending] : pending_)
        if (pending.owner == owner.id())
            return true;
    return false;
}

void Invoker::Tick() {
    if (clock_.timeScale() <= 0.f)
        return;
    const double now = clock_.time() + 1e-5;
    std::vector<Entry> later;
    while (!queue_.empty() && queue_.top().due <= now) {
        const Entry entry = queue_.top();
        queue_.pop();
        auto it = pending_.find(entry.id);
        if (it == pending_.end() || it->second.due != entry.due)
            continue;
        if (!ObjectRegistry::IsAlive(it->second.owner)) {
            pending_.erase(it);
            continue;
        }
        if (it->second.frame >= clock_.frameCount()) {
            later.push_back(entry);
            continue;
        }
        // Copy out: the action may cancel itself or schedule more.
        std::function<void()> action = it->second.action;
        if (it->second.repeat > 0.0) {
            it->second.due += it->second.repeat;
            queue_.push({it->second.due, entry.id});
        } else {
            pending_.erase(it);
        }
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("Delayed invocation failed: ") + e.what());
        }
    }
    for (const Entry& entry : later)
        queue_.push(entry);
}

}  // namespace hexisle
