// ObjectPool: the memory of scene objects and components, handed out by size class from large
// chunks and kept for the next object of the same size.
#pragma once

#include <array>
#include <cstddef>

namespace hexisle {

// A tree is built object after object, so its parts sit side by side in the chunk they were cut
// from, without a heap header between them. A freed block waits for the next one of its size
// class (last freed, first reused), so a scene built again after a tear-down finds its memory
// already touched. Chunks go back only with the pool. Single-threaded, like the scene.
class ObjectPool {
  public:
    static constexpr std::size_t kGranule = 16;  // every block's alignment and size step
    static constexpr std::size_t kLargestPooled = 512;
    static constexpr std::size_t kChunkBytes = std::size_t(256) * 1024;

    constexpr ObjectPool() noexcept = default;
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Larger blocks come from the heap as usual. `size` must be the same at release.
    [[nodiscard]] void* Allocate(std::size_t size);
    void Release(void* block, std::size_t size) noexcept;

    // The pool of every Object. Constant-initialized, so it outlives every object.
    [[nodiscard]] static ObjectPool& Objects() noexcept;

  private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Chunk {
        Chunk* previous;
    };
    static constexpr std::size_t kClasses = kLargestPooled / kGranule + 1;
    // The chunk header takes one granule, so blocks keep their alignment.
    static_assert(sizeof(Chunk) <= kGranule);

    [[nodiscard]] static constexpr std::size_t ClassOf(std::size_t size) noexcept {
        return (size + kGranule - 1) / kGranule;
    }
    void StartChunk();

    std::array<FreeBlock*, kClasses> free_{};
    std::byte* next_ = nullptr;  // unused room of the newest chunk
    std::byte* end_ = nullptr;
    Chunk* newest_ = nullptr;
};

inline void* ObjectPool::Allocate(std::size_t size) {
    if (size > kLargestPooled)
        return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    if (FreeBlock* reused = free_[sizeClass]) {
        free_[sizeClass] = reused->next;
        return reused;
    }
    const std::size_t bytes = sizeClass * kGranule;
    if (static_cast<std::size_t>(end_ - next_) < bytes)
        StartChunk();
    void* block = next_;
    next_ += bytes;
    return block;
}

inline void ObjectPool::Release(void* block, std::size_t size) noexcept {
    if (!block)
        return;
    if (size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    const std::size_t sizeClass = ClassOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = free_[sizeClass];
    free_[sizeClass] = freed;
}

}  // namespace hexisle
