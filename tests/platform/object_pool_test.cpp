// ObjectPool: size classes, reuse of freed blocks, alignment, large blocks and chunk changes.
#include "platform/scene/object_pool.hpp"

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Checks which addresses ObjectPool hands out, and in the last test what a World does after an
// object is destroyed and another created. Each pool test makes its own pool and gives blocks back
// with the size they were requested with, because Release learns the size from its caller. Reuse
// shows as equal addresses, so the order of the Allocate and Release calls matters. This helper
// tests that an address is a multiple of kGranule.
bool Aligned(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block) % ObjectPool::kGranule == 0;
}

TEST(ObjectPool, FreedBlockGoesToTheNextOfItsSizeClassOnly) {
    ObjectPool pool;
    void* first = pool.Allocate(40);
    void* other = pool.Allocate(100);
    pool.Release(first, 40);
    void* differentClass = pool.Allocate(64);
    EXPECT_NE(differentClass, first) << "48-byte blocks are not handed out for 64 bytes";
    void* sameClass = pool.Allocate(33);  // rounds up to the same 48 bytes as 40
    EXPECT_EQ(sameClass, first);
    for (void* block : {other, differentClass, sameClass})
        EXPECT_TRUE(Aligned(block));
    pool.Release(other, 100);
    pool.Release(differentClass, 64);
    pool.Release(sameClass, 33);
}

TEST(ObjectPool, BlocksMadeOneAfterAnotherLieSideBySide) {
    ObjectPool pool;
    auto* a = static_cast<std::byte*>(pool.Allocate(184));
    auto* b = static_cast<std::byte*>(pool.Allocate(64));
    auto* c = static_cast<std::byte*>(pool.Allocate(1));
    // 184 bytes take up 192, so b starts 192 bytes after a, while 64 needs no rounding and c
    // follows directly. The pool must be fresh, since a freed block of the same class would be
    // handed out instead.
    EXPECT_EQ(b, a + 192);
    EXPECT_EQ(c, b + 64);
    pool.Release(a, 184);
    pool.Release(b, 64);
    pool.Release(c, 1);
}

TEST(ObjectPool, ManyChunksKeepEveryBlockApartAndWritable) {
    ObjectPool pool;
    constexpr std::size_t kSize = 496;
    // Nearly three chunks' worth of bytes, so one chunk cannot serve the loop.
    const std::size_t count = 3 * ObjectPool::kChunkBytes / kSize;
    std::vector<void*> blocks;
    std::set<void*> distinct;
    for (std::size_t i = 0; i < count; ++i) {
        void* block = pool.Allocate(kSize);
        ASSERT_TRUE(Aligned(block));
        std::memset(block, static_cast<int>(i & 0xff), kSize);
        blocks.push_back(block);
        distinct.insert(block);
    }
    EXPECT_EQ(distinct.size(), count);
    // Read back only after the last write, so a block overlapping a later one would show the wrong
    // byte.
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_EQ(static_cast<unsigned char*>(blocks[i])[kSize - 1], i & 0xff) << i;
    for (void* block : blocks)
        pool.Release(block, kSize);
}

TEST(ObjectPool, LargeBlocksAndNoneStayOutOfThePool) {
    ObjectPool pool;
    void* large = pool.Allocate(ObjectPool::kLargestPooled + 1);
    std::memset(large, 1, ObjectPool::kLargestPooled + 1);
    pool.Release(large, ObjectPool::kLargestPooled + 1);
    pool.Release(nullptr, 8);
    void* small = pool.Allocate(8);
    pool.Release(small, 8);
    EXPECT_EQ(pool.Allocate(8), small) << "a none released took no place in the free list";
    // The block taken inside the expectation is small again, so one release covers it.
    pool.Release(small, 8);
}

// The objects of a world: built, torn down and built again, with handles staying right.
TEST(ObjectPool, ObjectsRebuiltAfterATearDownGetFreshIdentities) {
    World world;
    GameObject& first = world.CreateObject("first");
    const Ref<GameObject> handle(&first);
    world.DestroyImmediate(first);
    world.Step(0.02f);  // the memory goes at the end of the frame
    GameObject& second = world.CreateObject("second");
    // second may lie where first did, so an equal address must not revive the old handle.
    EXPECT_TRUE(handle.IsMissing());
    EXPECT_EQ(second.name(), "second");
    EXPECT_TRUE(second.transform().children().empty());
}

}  // namespace
}  // namespace hexisle
