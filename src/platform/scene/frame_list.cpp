// FrameList: ordered insertion into per-order buckets and the sweep of destroyed entries.
#include "platform/scene/frame_list.hpp"

#include <algorithm>

namespace hexisle {

// Keeps entries sorted by execution order, then creation. While ForEach walks, additions wait in
// pendingAdds_, because inserting could move the buckets or entries under the walk; ForEach
// inserts those still alive after sweeping the dead.
void FrameList::Add(Component& component) {
    const Entry entry{&component, component.id(), component.instanceId()};
    if (iterating_) {
        pendingAdds_.push_back(entry);
        return;
    }
    Insert(entry);
}

void FrameList::Insert(const Entry& entry) {
    // Reads the component itself, so the entry must be alive.
    const int order = entry.component->executionOrder();
    auto bucket = std::lower_bound(buckets_.begin(), buckets_.end(), order,
                                   [](const Bucket& b, int o) { return b.order < o; });
    // With orders 0 and 50, adding 5 stops at 50 and puts a new bucket before it.
    if (bucket == buckets_.end() || bucket->order != order)
        bucket = buckets_.insert(bucket, Bucket{order, {}});
    std::vector<Entry>& entries = bucket->entries;
    // Components usually wake in creation order; one woken late (activated later) goes back.
    if (entries.empty() || entries.back().creationSeq < entry.creationSeq) {
        entries.push_back(entry);
        return;
    }
    // Among 3, 7 and 9, a late 5 goes in before 7.
    auto later =
        std::upper_bound(entries.begin(), entries.end(), entry.creationSeq,
                         [](std::int64_t seq, const Entry& e) { return seq < e.creationSeq; });
    entries.insert(later, entry);
}

void FrameList::SweepDead() {
    for (Bucket& bucket : buckets_)
        std::erase_if(bucket.entries,
                      [](const Entry& e) { return !ObjectRegistry::IsAlive(e.id); });
    std::erase_if(buckets_, [](const Bucket& b) { return b.entries.empty(); });
    hasDead_ = false;
}

// Destroyed entries count until swept; pending additions do not.
std::size_t FrameList::size() const noexcept {
    std::size_t count = 0;
    for (const Bucket& bucket : buckets_)
        count += bucket.entries.size();
    return count;
}

}  // namespace hexisle
