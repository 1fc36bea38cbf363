// ObjectMemory: where scene objects and their components live, side by side in creation order.
#pragma once

#include <cstddef>

namespace hexisle {

// Blocks are cut in address order from large aligned chunks, with no header per block: a tree
// built at once lies in the order its walks read it. A freed block is not handed out again; its
// chunk goes back for reuse once every block in it is free, so a scene built after a tear-down is
// as compact as the first. Emptied chunks are kept, up to a bound, for the next build. Chunks are
// cut from 2 MB regions the kernel is asked to back with huge pages. Blocks larger than
// kLargestBlock, and every block under the address sanitizer (which must see each one), come from
// the heap. Single-threaded, like the rest of the scene.
class ObjectMemory {
  public:
    static constexpr std::size_t kChunkBytes = std::size_t{64} << 10;
    static constexpr std::size_t kLargestBlock = 2048;
    static constexpr std::size_t kKeptChunks = 1024;

    [[nodiscard]] static void* Allocate(std::size_t bytes);
    // `bytes` as given to Allocate: the size alone tells a chunk's block from a heap one.
    static void Release(void* block, std::size_t bytes) noexcept;

    // False under the address sanitizer: then every block comes from the heap.
    [[nodiscard]] static bool CutsFromChunks() noexcept;
    // Chunks holding at least one live block, and emptied chunks kept for reuse.
    [[nodiscard]] static std::size_t chunksInUse() noexcept;
    [[nodiscard]] static std::size_t chunksKept() noexcept;
};

}  // namespace hexisle
