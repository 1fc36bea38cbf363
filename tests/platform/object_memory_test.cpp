// Object memory: a tree lies in creation order, a rebuild after a tear-down is as compact as the
// first build, and large or over-aligned components keep working.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

struct Marker : Behaviour {
    int value = 0;
};
struct Bulky : Component {
    std::array<std::uint8_t, ObjectMemory::kLargestBlock + 64> bytes{};
};
struct alignas(64) LineAligned : Component {
    float values[16] = {};
};

std::uintptr_t AddressOf(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

// Objects, their transforms and components, in the order a build made them.
std::vector<std::uintptr_t> BuildRows(World& world, int rows) {
    std::vector<std::uintptr_t> made;
    Transform& island = world.CreateObject("Island").transform();
    for (int i = 0; i < rows; ++i) {
        GameObject& hex = world.CreateObject("Hex", &island);
        Marker& marker = hex.AddComponent<Marker>();
        made.insert(made.end(), {AddressOf(&hex), AddressOf(&hex.transform()), AddressOf(&marker)});
    }
    return made;
}

// Within a chunk each block follows the one made before it; a new chunk may lie anywhere.
int StepsBack(const std::vector<std::uintptr_t>& made) {
    int back = 0;
    for (std::size_t i = 1; i < made.size(); ++i)
        back += made[i] < made[i - 1] ? 1 : 0;
    return back;
}

class ObjectMemoryLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!ObjectMemory::CutsFromChunks())
            GTEST_SKIP() << "every block comes from the heap in this build";
    }
};

TEST_F(ObjectMemoryLayout, ATreeLiesInTheOrderItWasMade) {
    World world;
    const std::size_t before = ObjectMemory::chunksInUse();
    const std::vector<std::uintptr_t> made = BuildRows(world, 2000);
    const std::size_t chunks = ObjectMemory::chunksInUse() - before;
    EXPECT_LE(StepsBack(made), static_cast<int>(chunks) + 1);
}

// Emptied chunks are taken again lowest first, whatever order the objects went in.
TEST_F(ObjectMemoryLayout, ARebuildAfterATearDownIsAsCompactAsTheFirst) {
    constexpr int kRows = 5000;
    const std::size_t before = ObjectMemory::chunksInUse();
    std::size_t firstChunks = 0;
    {
        World world;
        BuildRows(world, kRows);
        firstChunks = ObjectMemory::chunksInUse() - before;
    }
    EXPECT_LE(ObjectMemory::chunksInUse(), before + 1);
    EXPECT_GE(ObjectMemory::chunksKept() + 1, firstChunks);
    {
        World world;
        Transform& island = world.CreateObject("Island").transform();
        std::vector<GameObject*> rows;
        for (int i = 0; i < kRows; ++i)
            rows.push_back(&world.CreateObject("Hex", &island));
        for (std::size_t i = 0; i < rows.size(); i += 2)
            world.DestroyImmediate(*rows[i]);
        world.Step(0.02f);
    }
    World world;
    const std::vector<std::uintptr_t> made = BuildRows(world, kRows);
    EXPECT_LE(ObjectMemory::chunksInUse() - before, firstChunks + 1);
    // At most the jump from the chunk in use to the lowest kept one.
    EXPECT_LE(StepsBack(made), 2);
}

TEST(ObjectMemory, LargeAndOverAlignedComponentsLiveAndGo) {
    World world;
    GameObject& holder = world.CreateObject("Holder");
    Bulky& bulky = holder.AddComponent<Bulky>();
    bulky.bytes.back() = 7;
    LineAligned& aligned = holder.AddComponent<LineAligned>();
    EXPECT_EQ(AddressOf(&aligned) % alignof(LineAligned), 0u);
    const Ref<Bulky> bulkyRef(bulky);
    world.DestroyImmediate(bulky);
    world.Step(0.02f);
    EXPECT_TRUE(bulkyRef.IsMissing());
    EXPECT_EQ(holder.GetComponent<LineAligned>(), &aligned);
}

}  // namespace
}  // namespace hexisle
