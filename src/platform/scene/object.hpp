// Base of everything in a scene that can be destroyed: an identity that handles can check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "platform/scene/object_memory.hpp"

namespace hexisle {

// Index starts at one so that a zeroed id means none; the generation detects stale ids.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    [[nodiscard]] constexpr bool IsNone() const noexcept { return generation == 0; }
    friend constexpr bool operator==(ObjectId, ObjectId) noexcept = default;
};

class Object;

// The engine's registry of live objects: a generational slot table. Every handle and every
// frame list asks it, so the look-up is inline.
class ObjectRegistry {
  public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id) noexcept;
    // The instance id the next object gets: objects made from then on have this one or later.
    [[nodiscard]] static std::int64_t NextInstanceId() noexcept { return nextInstanceId_; }
    [[nodiscard]] static Object* Find(ObjectId id) noexcept {
        // Slot 0 never holds an object and a none id has generation 0, so neither matches.
        if (id.index >= slots_.size())
            return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    // Answered from the generations alone: a quarter of the memory of the slots, so the many
    // checks of a frame (handles, frame lists, tween targets, physics reports) miss the cache
    // less. A slot's generation moves on when its object goes, so only a live object's id
    // matches; index 0 wraps past the end.
    [[nodiscard]] static bool IsAlive(ObjectId id) noexcept {
        const std::uint32_t place = id.index - 1;
        return place < generations_.size() && generations_[place] == id.generation;
    }

  private:
    friend class Object;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

    // Constant-initialized, so the table outlives every object, static ones included.
    static inline std::vector<Slot> slots_;
    static inline std::vector<std::uint32_t> generations_;  // of slots_ from slot 1 on
    static inline std::vector<std::uint32_t> free_;
    static inline std::int64_t nextInstanceId_ = 1;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects and components are cut side by side from the object memory, in creation order.
    [[nodiscard]] static void* operator new(std::size_t bytes) {
        return ObjectMemory::Allocate(bytes);
    }
    static void operator delete(void* block, std::size_t bytes) noexcept {
        ObjectMemory::Release(block, bytes);
    }
    // Over-aligned classes keep the heap's aligned blocks.
    [[nodiscard]] static void* operator new(std::size_t bytes, std::align_val_t alignment) {
        return ::operator new(bytes, alignment);
    }
    // The global sized forms are declared only with -fsized-deallocation (not clang's default),
    // so the block goes back through the unsized aligned form every compiler declares.
    static void operator delete(void* block, std::size_t /*bytes*/,
                                std::align_val_t alignment) noexcept {
        ::operator delete(block, alignment);
    }

    [[nodiscard]] ObjectId id() const noexcept { return id_; }
    // Stable for the object's life and never reused, like an engine's instance id.
    [[nodiscard]] std::int64_t instanceId() const noexcept { return instanceId_; }
    [[nodiscard]] bool IsAlive() const noexcept { return ObjectRegistry::IsAlive(id_); }

    // What the log prints for an object given as context.
    [[nodiscard]] virtual std::string DescribeForLog() const { return {}; }

  protected:
    // The world ends an object's identity before its memory goes, so handles read none at once.
    void Retire() noexcept;
    friend class World;

  private:
    ObjectId id_;
    std::int64_t instanceId_;
};

}  // namespace hexisle

// Ids key hash maps: a handle keeps its id, and so its hash, after its target is gone.
template <>
struct std::hash<hexisle::ObjectId> {
    std::size_t operator()(hexisle::ObjectId id) const noexcept {
        return std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(id.generation) << 32 |
                                          id.index);
    }
};
