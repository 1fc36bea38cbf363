// ComponentClass: what the engine knows of a component's concrete class (its execution order,
// the hooks it overrides, its casts), so hot paths ask RTTI once per class instead of per call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hexisle {

class Component;

// Made once per concrete class by ComponentClass::Of<T>() (component.hpp) and shared by every
// component of that class; single-threaded, like the rest of the scene.
class ComponentClass {
  public:
    int executionOrder = 0;
    bool isTransform = false;
    bool hasUpdate = false;
    bool hasFixedUpdate = false;
    bool hasLateUpdate = false;
    // OnTriggerEnter or OnTriggerExit: physics reports skip classes with neither.
    bool hasTriggerHooks = false;
    // OnCollisionEnter or OnCollisionExit.
    bool hasCollisionHooks = false;
    // OnEnable, OnDisable, Start or a per-frame hook: without any, switching a started
    // component's object on and off has nothing to tell it.
    bool hearsActivity = false;
    // Start or a per-frame hook: only these wait in the start pass. The others count as started
    // when first enabled, so the pass never reads them.
    bool waitsForStart = false;

    template <class T>
    [[nodiscard]] static const ComponentClass& Of();

    // `component`, whose concrete class is this one, as a T, or nullptr. A complete object of one
    // class has each base at a fixed place, so the first dynamic_cast's answer is kept as an
    // offset from the component.
    template <class T>
    [[nodiscard]] T* Cast(Component& component) const;
    // Whether a cast to T is already known to fail, answered without the component.
    template <class T>
    [[nodiscard]] bool IsKnownNotA() const noexcept {
        const CastEntry* known = FindCast(&kCastKey<T>);
        return known && !known->matches;
    }

  private:
    struct CastEntry {
        const void* target = nullptr;  // the address of kCastKey<T>; none marks a free slot
        std::ptrdiff_t offset = 0;
        bool matches = false;
    };
    template <class T>
    static constexpr char kCastKey = 0;

    using DynamicCast = void* (*)(Component&);
    [[nodiscard]] const CastEntry* FindCast(const void* target) const noexcept;
    [[nodiscard]] void* CastFirstTime(Component& component, const void* target,
                                      DynamicCast cast) const;
    void Insert(const CastEntry& entry) const;
    [[nodiscard]] static std::size_t SlotOf(const void* target, std::size_t mask) noexcept {
        return ((reinterpret_cast<std::uintptr_t>(target) >> 3) * 0x9E3779B97F4A7C15ull >> 32) &
               mask;
    }

    // Open addressing, at most half full; a class meets a few dozen targets at most.
    mutable std::vector<CastEntry> casts_;
    mutable std::size_t castCount_ = 0;
};

template <class T>
T* ComponentClass::Cast(Component& component) const {
    if (const CastEntry* known = FindCast(&kCastKey<T>)) {
        if (!known->matches)
            return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + known->offset);
    }
    return static_cast<T*>(CastFirstTime(component, &kCastKey<T>, [](Component& c) -> void* {
        return const_cast<void*>(static_cast<const void*>(dynamic_cast<T*>(&c)));
    }));
}

inline const ComponentClass::CastEntry* ComponentClass::FindCast(
    const void* target) const noexcept {
    if (casts_.empty())
        return nullptr;
    const std::size_t mask = casts_.size() - 1;
    for (std::size_t i = SlotOf(target, mask);; i = (i + 1) & mask) {
        const CastEntry& entry = casts_[i];
        if (entry.target == target)
            return &entry;
        if (!entry.target)
            return nullptr;
    }
}

}  // namespace hexisle
