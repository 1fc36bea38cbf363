// Short-lived objects: the delayed return that keeps pooled instances and destroys the others,
// and the fixed lifetime.
#include <gtest/gtest.h>

#include "interface/effects/delay_destroy.hpp"
#include "interface/effects/destroy_after_time.hpp"
#include "platform/lifetime/template_instance_pool.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// The tests step the world to just before and just after a deadline and look at the object through
// a Ref, which tells a destroyed object from one that is only inactive. A step of 0.05 s is not
// exact in binary, so the checks keep about 0.1 s away from the deadline on either side.
constexpr float kFrame = 0.05f;

struct ShortLived : ::testing::Test {
    World world;
    ShortLived() { world.MakeCurrent(); }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            world.Step(kFrame);
    }
};

Prefab Fading() {
    return Prefab("Fading",
                  [](GameObject& root) { root.AddComponent<DelayDestroy>().TimeToDestroy = 1.f; });
}

TEST_F(ShortLived, APooledInstanceGoesBackToThePoolAndComesOutAgain) {
    TemplateInstancePool& pool = world.System<TemplateInstancePool>();
    // Kept in a variable so that both Get calls and idleCount refer to the same prefab.
    const Prefab fading = Fading();
    const Ref<GameObject> shown(pool.Get(fading));
    // 18 frames stop short of the 1 s lifetime, and the 4 frames below take the total to 1.1 s.
    Seconds(0.9f);
    EXPECT_TRUE(shown->activeSelf());
    Seconds(0.2f);
    ASSERT_FALSE(shown.IsMissing()) << "returned, not destroyed";
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_EQ(pool.idleCount(fading), 1u);

    // The same address shows that the idle instance was reused and no second one was built.
    EXPECT_EQ(&pool.Get(fading), shown.get());
    Seconds(1.1f);
    ASSERT_FALSE(shown.IsMissing()) << "every hand-out gets its own return";
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(ShortLived, AnInstanceFromElsewhereIsDestroyedAfterItsTime) {
    // Instantiate bypasses the pool, so the same component has no pool to return to and destroys
    // the object.
    const Ref<GameObject> made(world.Instantiate(Fading()));
    Seconds(0.9f);
    EXPECT_FALSE(made.IsMissing());
    Seconds(0.2f);
    EXPECT_TRUE(made.IsMissing());
}

TEST_F(ShortLived, AFixedLifetimeCountsFromTheFirstFrame) {
    GameObject& spark = world.CreateObject("Spark");
    spark.AddComponent<DestroyAfterTime>();
    const Ref<GameObject> alive(spark);
    Seconds(DestroyAfterTime::kDefaultSeconds - 0.1f);
    EXPECT_FALSE(alive.IsMissing());
    Seconds(0.2f);
    EXPECT_TRUE(alive.IsMissing());
}

}  // namespace
}  // namespace hexisle
