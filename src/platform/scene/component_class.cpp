// ComponentClass: the first cast of a class to a target, and the table that keeps its answer.
#include "platform/scene/component_class.hpp"

#include <utility>

namespace hexisle {

// Runs the real dynamic_cast and records its outcome, failures included, so that later Cast and
// IsKnownNotA calls find it through FindCast. Cast comes here only after a miss, which keeps
// targets unique in the table.
void* ComponentClass::CastFirstTime(Component& component, const void* target,
                                    DynamicCast cast) const {
    void* result = cast(component);
    // Grows before the table would pass half full: with 16 slots the ninth target makes 18 > 16,
    // giving 32. Sizes stay powers of two, as the slot mask requires.
    if ((castCount_ + 1) * 2 > casts_.size()) {
        std::vector<CastEntry> previous = std::move(casts_);
        casts_.assign(previous.empty() ? 16 : previous.size() * 2, CastEntry{});
        for (const CastEntry& entry : previous)
            if (entry.target)
                Insert(entry);
    }
    const auto offset =
        result ? static_cast<char*>(result) - reinterpret_cast<char*>(&component) : 0;
    Insert({target, offset, result != nullptr});
    ++castCount_;
    return result;
}

void ComponentClass::Insert(const CastEntry& entry) const {
    const std::size_t mask = casts_.size() - 1;
    std::size_t slot = SlotOf(entry.target, mask);
    while (casts_[slot].target)
        slot = (slot + 1) & mask;
    casts_[slot] = entry;
}

}  // namespace hexisle
