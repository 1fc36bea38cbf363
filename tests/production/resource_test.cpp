// Resource pieces: their construction values and the way back to the pool.
#include "production/resource.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "frame/pool_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Checks that removing a resource piece resets its count to one unit and takes it out of play,
// with a pool and without one. The first test takes a piece from a pool, changes it, returns it
// and takes it again. The second removes a piece that has no pool, which ends inactive and leaves
// a warning in the log.
TEST(Resource, APieceBackFromThePoolStandsForOneUnitAgain) {
    World world;
    world.MakeCurrent();
    const Prefab wheat("Wheat", [](GameObject& root) {
        root.AddComponent<Resource>().resourceType = ResourceType::Wheat;
        root.AddComponent<PoolableObject>();
    });
    auto group = std::make_shared<PoolGroup>();
    group->name = "Resources";
    // With one piece prepared, taking it empties the pool, so the single idle piece counted after
    // Remove is the returned one, and the next request must reuse it.
    group->initialCount = 1;
    group->objects = {wheat};
    PoolManager* pool = nullptr;
    {
        World::CreationBatch batch(world);
        pool = &world.CreateObject("Pool").AddComponent<PoolManager>();
        pool->groupObjects = {group};
    }
    const PoolReference reference{group, wheat};
    GameObject& holder = world.CreateObject("Stock");

    auto* piece = pool->CreateObject(reference, glm::vec3(0.f))->GetComponent<Resource>();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->count, 1);
    EXPECT_EQ(piece->ConvToCoins, 1);
    // The parent and the count of 40 are set so that Remove has something to undo; a piece left
    // under the holder would be tied to that object.
    piece->transform().SetParent(&holder.transform());
    piece->count = 40;
    piece->Remove();
    EXPECT_FALSE(piece->gameObject().activeSelf());
    EXPECT_EQ(piece->transform().parent(), nullptr);
    EXPECT_EQ(pool->IdleCount(0, 0), 1u);

    auto* again = pool->CreateObject(reference, glm::vec3(0.f))->GetComponent<Resource>();
    EXPECT_EQ(again, piece) << "the same piece, reused";
    EXPECT_EQ(again->count, 1);
}

TEST(Resource, APieceWithoutAPoolLeavesPlayWithAWarning) {
    World world;
    Resource& piece = world.CreateObject("Loose").AddComponent<Resource>();
    piece.count = 3;
    LogCapture log;
    piece.Remove();
    EXPECT_EQ(piece.count, 1);
    EXPECT_FALSE(piece.gameObject().activeSelf());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace hexisle
