// Bump allocation of scene objects from aligned chunks that are reused whole.
#include "platform/scene/object_memory.hpp"

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace hexisle {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kEveryBlockFromHeap = true;
#else
constexpr bool kEveryBlockFromHeap = false;
#endif

constexpr std::size_t kBlockAlignment = alignof(std::max_align_t);

[[nodiscard]] constexpr std::size_t RoundUp(std::size_t bytes) noexcept {
    return (bytes + kBlockAlignment - 1) / kBlockAlignment * kBlockAlignment;
}

// At the start of each chunk; chunks are aligned to their size, so a block finds its chunk by
// rounding its address down.
struct Chunk {
    std::size_t used = 0;  // bytes handed out from the start, header included
    std::size_t live = 0;  // blocks not yet released
    Chunk* nextKept = nullptr;
};

constexpr std::size_t kHeaderBytes = RoundUp(sizeof(Chunk));

// Chunks are cut from regions of this size, aligned to it, which the kernel may back with huge
// pages: a start-up touches ~150,000 objects cold, and with small pages most of its time went to
// page faults and address-translation misses.
constexpr std::size_t kRegionBytes = std::size_t{2} << 20;
static_assert(kRegionBytes % ObjectMemory::kChunkBytes == 0);

// Engine registry: constant-initialized, so it outlives every object, static ones included.
struct Chunks {
    Chunk* current = nullptr;
    Chunk* kept = nullptr;  // emptied chunks, lowest address first
    std::size_t keptCount = 0;
    std::size_t inUse = 0;
    char* regionRest = nullptr;  // not yet cut from the newest region
    std::size_t regionRestBytes = 0;
};
constinit Chunks gChunks;

[[nodiscard]] Chunk* ChunkOf(void* block) noexcept {
    return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) &
                                    ~(ObjectMemory::kChunkBytes - 1));
}

[[nodiscard]] char* MapRegion() {
    // Twice the size, so an aligned region fits; the ends are handed back at once.
    void* mapped =
        mmap(nullptr, 2 * kRegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kRegionBytes - 1) & ~(kRegionBytes - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::uintptr_t tail = start + 2 * kRegionBytes - (aligned + kRegionBytes))
        munmap(reinterpret_cast<void*>(aligned + kRegionBytes), tail);
    char* region = reinterpret_cast<char*>(aligned);
#if defined(MADV_HUGEPAGE)
    // Only advice: where huge pages are off the region is used with small ones.
    madvise(region, kRegionBytes, MADV_HUGEPAGE);
#endif
    return region;
}

[[nodiscard]] void* CutFreshChunk() {
    if (gChunks.regionRestBytes == 0) {
        gChunks.regionRest = MapRegion();
        gChunks.regionRestBytes = kRegionBytes;
    }
    void* memory = gChunks.regionRest;
    gChunks.regionRest += ObjectMemory::kChunkBytes;
    gChunks.regionRestBytes -= ObjectMemory::kChunkBytes;
    return memory;
}

// Kept in address order: the next build takes the lowest first and runs upwards, as a fresh
// heap would.
void Keep(Chunk* chunk) noexcept {
    if (gChunks.keptCount == ObjectMemory::kKeptChunks) {
        munmap(chunk, ObjectMemory::kChunkBytes);
        return;
    }
    Chunk** link = &gChunks.kept;
    while (*link && *link < chunk)
        link = &(*link)->nextKept;
    chunk->nextKept = *link;
    *link = chunk;
    ++gChunks.keptCount;
}

[[nodiscard]] Chunk* NextChunk() {
    Chunk* chunk = gChunks.kept;
    if (chunk) {
        gChunks.kept = chunk->nextKept;
        --gChunks.keptCount;
    } else {
        chunk = ::new (CutFreshChunk()) Chunk;
    }
    chunk->used = kHeaderBytes;
    chunk->live = 0;
    chunk->nextKept = nullptr;
    ++gChunks.inUse;
    return chunk;
}

// A chunk left behind while it still has live blocks goes back once the last of them does.
void LeaveCurrent() noexcept {
    Chunk* left = gChunks.current;
    gChunks.current = nullptr;
    if (left && left->live == 0) {
        --gChunks.inUse;
        Keep(left);
    }
}

}  // namespace

void* ObjectMemory::Allocate(std::size_t bytes) {
    if (kEveryBlockFromHeap || bytes > kLargestBlock)
        return ::operator new(bytes);
    const std::size_t rounded = RoundUp(bytes == 0 ? 1 : bytes);
    Chunk* chunk = gChunks.current;
    if (!chunk || chunk->used + rounded > kChunkBytes) {
        Chunk* fresh = NextChunk();
        LeaveCurrent();
        gChunks.current = chunk = fresh;
    }
    void* block = reinterpret_cast<char*>(chunk) + chunk->used;
    chunk->used += rounded;
    ++chunk->live;
    return block;
}

void ObjectMemory::Release(void* block, std::size_t bytes) noexcept {
    if (!block)
        return;
    if (kEveryBlockFromHeap || bytes > kLargestBlock) {
        ::operator delete(block);  // the sized form needs -fsized-deallocation under clang
        return;
    }
    Chunk* chunk = ChunkOf(block);
    if (--chunk->live != 0)
        return;
    if (chunk == gChunks.current) {
        // Emptied while still cutting: it starts again from its beginning.
        chunk->used = kHeaderBytes;
        return;
    }
    --gChunks.inUse;
    Keep(chunk);
}

bool ObjectMemory::CutsFromChunks() noexcept {
    return !kEveryBlockFromHeap;
}

std::size_t ObjectMemory::chunksInUse() noexcept {
    return gChunks.inUse;
}

std::size_t ObjectMemory::chunksKept() noexcept {
    return gChunks.keptCount;
}

}  // namespace hexisle
