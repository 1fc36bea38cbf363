// The object pool: the initial fill and its ids, first-in first-out queues, limited and
// unlimited groups, destroyed idle copies, and lookups by group and template.
#include "frame/pool_manager.hpp"

#include <gtest/gtest.h>

#include "platform/core/log.hpp"

namespace hexisle {
namespace {

// Counts creation moments, to show that the fill runs them.
class Piece : public Component {
  public:
    // The counter is kept by reference, so all copies made from the fixture's templates add to the
    // same number.
    explicit Piece(int& awakes) : awakes_(awakes) {}
    void Awake() override { ++awakes_; }

  private:
    int& awakes_;
};

class PoolTest : public ::testing::Test {
  protected:
    // Builds a template whose copies carry a Piece for counting and the PoolableObject the pool
    // hands out. The builder captures the fixture, so awakes goes up by one for each copy made.
    Prefab MakeTemplate(const std::string& name) {
        return Prefab(name, [this](GameObject& root) {
            root.AddComponent<Piece>(awakes);
            root.AddComponent<PoolableObject>();
        });
    }

    // The order of members matters: a template's position here is the second number in the pool's
    // log messages and the value of itemIndex.
    std::shared_ptr<PoolGroup> MakeGroup(const std::string& name, int initialCount, bool limited,
                                         std::vector<Prefab> members) {
        auto group = std::make_shared<PoolGroup>();
        group->name = name;
        group->initialCount = initialCount;
        group->isLimited = limited;
        group->objects = std::move(members);
        return group;
    }

    PoolManager& MakePool(std::vector<std::shared_ptr<const PoolGroup>> groups) {
        // The batch holds back initialization until the function returns. Without it the pool
        // would make its initial fill before groupObjects is set.
        World::CreationBatch batch(world);
        auto& pool = world.CreateObject("Pool").AddComponent<PoolManager>();
        pool.groupObjects = std::move(groups);
        return pool;
    }

    // Uses one fixed position for each request, which the first test checks on the copy it gets. A
    // reference with an empty template asks for a random member of the group.
    PoolableObject* Take(PoolManager& pool, const PoolReference& reference) {
        return pool.CreateObject(reference, glm::vec3(1.f, 0.f, 2.f));
    }

    World world;
    int awakes = 0;
    Prefab wheat = MakeTemplate("Wheat");
    Prefab fish = MakeTemplate("Fish");
};

TEST_F(PoolTest, TheInitialFillMakesIdleCopiesWhoseIdsAreNegated) {
    // The initial count applies to each member: 2 copies of 2 templates make 4 objects, hence 4
    // awakes and 2 idle copies under each index.
    const auto group = MakeGroup("Resources", 2, true, {wheat, fish});
    PoolManager& pool = MakePool({group});
    EXPECT_EQ(awakes, 4) << "copies are made active, so their creation moments run";
    EXPECT_EQ(pool.IdleCount(0, 0), 2u);
    EXPECT_EQ(pool.IdleCount(0, 1), 2u);

    std::vector<int> ids;
    // The argument true includes inactive objects; idle copies are inactive and would be missed
    // without it.
    for (PoolableObject* copy : world.FindObjectsOfType<PoolableObject>(true)) {
        ids.push_back(copy->GetID());
        EXPECT_FALSE(copy->gameObject().activeSelf());
        EXPECT_EQ(copy->transform().parent(), nullptr);
    }
    // Ids are numbered across the whole pool, not per template, and an idle copy shows its id as a
    // negative number.
    EXPECT_EQ(ids, (std::vector<int>{-1, -2, -3, -4}));

    // Each hand-out gets a fresh, larger id; the oldest idle copy comes first.
    PoolableObject* first = Take(pool, {group, wheat});
    EXPECT_EQ(first->GetID(), 5);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().position(), glm::vec3(1.f, 0.f, 2.f));
    // Release only flips the sign of the id from this hand-out, so 5 becomes -5 and the copy does
    // not return to the id it had from the fill.
    first->Release();
    EXPECT_EQ(first->GetID(), -5);
}

TEST_F(PoolTest, ReleasedCopiesComeBackInReleaseOrder) {
    // An initial count of 0 leaves the queue empty, so the three requests below each have to
    // create a copy.
    const auto group = MakeGroup("Resources", 0, false, {wheat});
    PoolManager& pool = MakePool({group});
    GameObject& holder = world.CreateObject("Holder");
    std::vector<PoolableObject*> handedOut;
    for (int i = 0; i < 3; ++i) {
        handedOut.push_back(Take(pool, {group, wheat}));
        // Moved under a holder so that the null parent checked below must come from Release.
        handedOut.back()->transform().SetParent(&holder.transform());
    }
    // The order 1, 0, 2 differs from the order of creation, and taking the newest first would give
    // 2, 0, 1. Only a first-in first-out queue returns the copies in the order expected below.
    for (PoolableObject* copy : {handedOut[1], handedOut[0], handedOut[2]}) {
        copy->Release();
        EXPECT_EQ(copy->transform().parent(), nullptr);
        EXPECT_FALSE(copy->gameObject().activeSelf());
    }
    EXPECT_EQ(Take(pool, {group, wheat}), handedOut[1]);
    EXPECT_EQ(Take(pool, {group, wheat}), handedOut[0]);
    EXPECT_EQ(Take(pool, {group, wheat}), handedOut[2]);
    // Still 3 after six requests: the last three reused released copies and created nothing.
    EXPECT_EQ(awakes, 3);
}

TEST_F(PoolTest, ALimitedGroupRefusesRandomRequestsButMakesNamedOnes) {
    // One idle copy of each of the two members, so two random requests use up the whole group.
    const auto group = MakeGroup("Resources", 1, true, {wheat, fish});
    PoolManager& pool = MakePool({group});
    LogCapture log;
    const PoolableObject* a = Take(pool, {group, {}});
    const PoolableObject* b = Take(pool, {group, {}});
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->itemIndex(), b->itemIndex()) << "only members with idle copies are drawn";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // No member has an idle copy left, so there is no index to draw. The request gives null and
    // logs the index as -1.
    EXPECT_EQ(Take(pool, {group, {}}), nullptr);
    // A request that names its template is served even from an empty queue of a limited group,
    // with a warning that a copy was created.
    const PoolableObject* made = Take(pool, {group, fish});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->itemIndex(), 1);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"No PoolableGameObject indexes left, ID: (0, -1)",
                                        "No PoolableGameObjects left, ID: (0, 1) was Created!"}));
}

TEST_F(PoolTest, AnUnlimitedGroupCreatesSilentlyWhenEmpty) {
    const auto group = MakeGroup("Resources", 0, false, {wheat});
    PoolManager& pool = MakePool({group});
    LogCapture log;
    // With no idle copies at all, a random request still succeeds here, unlike in a limited group,
    // and the log stays empty.
    EXPECT_NE(Take(pool, {group, {}}), nullptr);
    EXPECT_NE(Take(pool, {group, wheat}), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

// Both cases put one copy in the queue, destroy it there and then ask for it. The limited group
// gives null, the unlimited one a new copy, and the two warnings differ in their first word.
TEST_F(PoolTest, ADestroyedIdleCopyIsReplacedOnlyInAnUnlimitedGroup) {
    struct Case {
        bool limited;
        bool handedOut;
        std::string warning;
    };
    for (const Case& c : {Case{true, false, "Limited PoolableGameObject was destroyed, ID: (0, 0)"},
                          Case{false, true, "PoolableGameObject was destroyed, ID: (0, 0)"}}) {
        SCOPED_TRACE(c.warning);
        const auto group = MakeGroup("Resources", 1, c.limited, {wheat});
        PoolManager& pool = MakePool({group});
        // Destroys the copies behind the pool's back, so the queue still holds an entry for an
        // object that is gone.
        for (PoolableObject* idle : world.FindObjectsOfType<PoolableObject>(true))
            world.DestroyImmediate(idle->gameObject());
        LogCapture log;
        EXPECT_EQ(Take(pool, {group, wheat}) != nullptr, c.handedOut);
        EXPECT_EQ(log.Messages(LogLevel::Warning), (std::vector<std::string>{c.warning}));
        // Removes this case's pool so that the next case starts with its own as the only one.
        world.DestroyImmediate(pool.gameObject());
    }
}

TEST_F(PoolTest, ReferencesToUnknownGroupsAndTemplatesGiveNone) {
    const auto group = MakeGroup("Resources", 0, false, {wheat});
    PoolManager& pool = MakePool({group});
    // Never passed to MakePool, so the pool does not know this group although the group itself is
    // valid.
    const auto ghosts = MakeGroup("Ghosts", 0, false, {fish});
    LogCapture log;
    EXPECT_EQ(Take(pool, {nullptr, wheat}), nullptr);
    EXPECT_TRUE(log.lines().empty()) << "a reference without a group is silent";
    EXPECT_EQ(Take(pool, {ghosts, {}}), nullptr);
    // The group is known but holds only wheat, so the lookup fails at the template and the warning
    // names that.
    EXPECT_EQ(Take(pool, {group, fish}), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"PoolGroup not found: Ghosts",
                                        "PoolableGameObject not found: Fish"}));
}

TEST_F(PoolTest, NamesAndLookups) {
    const auto group = MakeGroup("Resources", 0, false, {wheat, fish});
    PoolManager& pool = MakePool({group});
    const auto other = MakeGroup("Other", 0, false, {});
    EXPECT_EQ(pool.GetItemName(nullptr, wheat), "None");
    EXPECT_EQ(pool.GetItemName(group.get(), {}), "Resources (random)");
    // Neither the group nor the template belongs to this pool.
    EXPECT_EQ(pool.GetItemName(other.get(), MakeTemplate("Stray")), "Not found");
    EXPECT_EQ(pool.GetItemName(group.get(), fish), "Resources > Fish");
    // ToString needs no pool; it joins the two names, and both parts stay blank for an empty
    // reference.
    EXPECT_EQ((PoolReference{group, fish}.ToString()), "(Resources, Fish)");
    EXPECT_EQ((PoolReference{}.ToString()), "(, )");
    EXPECT_EQ(pool.FindItemIndex(0, fish), 1);
    EXPECT_EQ(pool.FindItemIndex(0, MakeTemplate("Stray")), -1);
    EXPECT_EQ(pool.GetTemplate({group, fish}), fish);
    // Without a group the result is an empty template, even though the reference names fish.
    EXPECT_TRUE(pool.GetTemplate({nullptr, fish}).IsEmpty());
    // An empty template in the reference means a random member, so either of the two is a correct
    // answer.
    const Prefab drawn = pool.GetTemplate({group, {}});
    EXPECT_TRUE(drawn == wheat || drawn == fish);
}

}  // namespace
}  // namespace hexisle
