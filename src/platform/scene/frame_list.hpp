// FrameList: the components one per-frame hook runs on, in execution order, ties by creation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/component.hpp"

namespace hexisle {

// One bucket per execution order, so that adding a component is an append in the usual case and
// a class with an early order never shifts the whole list. Destroyed components are skipped and
// swept after the walk; components added during a walk join once it ends.
class FrameList {
  public:
    void Add(Component& component);

    // Calls `run(component)` on every live entry, in order.
    template <class F>
    void ForEach(F&& run);

    [[nodiscard]] std::size_t size() const noexcept;

  private:
    // Keeps the creation order, so that sorting never reads a component that may be gone.
    struct Entry {
        Component* component;
        ObjectId id;
        std::int64_t creationSeq;  // the instance id
    };
    struct Bucket {
        int order;
        std::vector<Entry> entries;  // by creation order
    };

    void Insert(const Entry& entry);
    void SweepDead();

    std::vector<Bucket> buckets_;  // by order
    std::vector<Entry> pendingAdds_;
    bool iterating_ = false;
    bool hasDead_ = false;
};

template <class F>
void FrameList::ForEach(F&& run) {
    iterating_ = true;
    for (Bucket& bucket : buckets_) {
        // Indexes, not iterators: nothing is inserted during the walk, but stay safe regardless.
        for (std::size_t i = 0; i < bucket.entries.size(); ++i) {
            const Entry entry = bucket.entries[i];
            if (!ObjectRegistry::IsAlive(entry.id)) {
                hasDead_ = true;
                continue;
            }
            run(*entry.component);
        }
    }
    iterating_ = false;
    if (hasDead_)
        SweepDead();
    std::vector<Entry> adds;
    adds.swap(pendingAdds_);
    for (const Entry& entry : adds)
        if (ObjectRegistry::IsAlive(entry.id))
            Insert(entry);
}

}  // namespace hexisle
