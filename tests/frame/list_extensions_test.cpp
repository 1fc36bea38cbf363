// List helpers: identity-based operations, swap-back removals, nearest items, random picks and
// the small helpers whose edges matter.
#include "frame/list_extensions.hpp"

#include <gtest/gtest.h>

#include "frame/internal_list_extensions.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

using namespace ListExtensions;
using namespace InternalListExtensions;

// The same calls run on a list of Refs and on a list of raw pointers, and identity is the object's
// own in both.
TEST(InternalListExtensions, IdentityOperationsMatchTheSameObjectWhateverHoldsIt) {
    World world;
    GameObject& a = world.CreateObject("A");
    GameObject& b = world.CreateObject("B");
    Transform& bTransform = b.transform();
    std::vector<Ref<Object>> list = {Ref<Object>(&a), Ref<Object>(&b), Ref<Object>(&a)};

    EXPECT_EQ(IndexOfByID(list, &b), 1);
    EXPECT_EQ(IndexOfByID(list, &bTransform), -1);  // a component is not its object
    // Returns false because b is already held, and leaves the list as it was.
    EXPECT_FALSE(AddUniqueByID(list, Ref<Object>(&b)));
    // Both entries for a go, which leaves b alone.
    EXPECT_EQ(RemoveAllByID(list, a), 2);
    EXPECT_EQ(list.size(), 1u);

    std::vector<Object*> raw = {&a, &b, &bTransform, &a};
    // The first match is at index 0 and the last item, which fills the gap, is a as well. One
    // entry goes and the order looks unchanged.
    EXPECT_TRUE(RemoveByIDSwapBack(raw, &a));
    EXPECT_EQ(raw, (std::vector<Object*>{&a, &b, &bTransform}));
    // This form closes the gap by shifting, so bTransform stays after a.
    EXPECT_TRUE(RemoveByID(raw, &b));
    EXPECT_EQ(raw, (std::vector<Object*>{&a, &bTransform}));
    EXPECT_FALSE(RemoveByID(raw, &b));
}

TEST(InternalListExtensions, RemovalsByValueKeepOrSwapAsTheyPromise) {
    std::vector<int> list = {1, 2, 3, 2, 4};
    // The first 2, at index 1, is replaced by the last item, 4. The second 2 stays.
    EXPECT_TRUE(RemoveAndSwapBack(list, 2));
    EXPECT_EQ(list, (std::vector<int>{1, 4, 3, 2}));
    RemoveAtSwapBack(list, 3);  // the last: nothing moves
    EXPECT_EQ(list, (std::vector<int>{1, 4, 3}));
    // The list now has three items, so index 3 is one past the end.
    EXPECT_THROW(RemoveAtSwapBack(list, 3), std::out_of_range);

    list = {5, 1, 5, 2, 5};
    EXPECT_EQ(RemoveAll(list, 5), 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    list = {1, 2, 3, 4};
    // The 9 is not in the list and adds nothing to the count; the items that stay keep their
    // order.
    EXPECT_EQ(RemoveAll(list, std::vector<int>{4, 2, 9}), 2);
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
    EXPECT_TRUE(Replace(list, 3, 7));
    // The call before turned the 3 into 7, so there is none left to replace.
    EXPECT_FALSE(Replace(list, 3, 7));
    EXPECT_TRUE(ContainsAny(list, {9, 7}));
    EXPECT_FALSE(ContainsAny(list, {}));
    Swap(list, 0, 1);
    // The swap made the list 7, 1.
    EXPECT_EQ(LastItem(list), 1);
}

TEST(InternalListExtensions, CheckEmptyItemsDropsNullsAndDestroyedObjects) {
    World world;
    GameObject& kept = world.CreateObject("Kept");
    GameObject& gone = world.CreateObject("Gone");
    std::vector<Ref<GameObject>> list = {Ref<GameObject>(&kept), nullptr, Ref<GameObject>(&gone)};
    // The list still holds its Ref to the destroyed object, so that entry and the null make up the
    // count of 2.
    world.DestroyImmediate(gone);
    EXPECT_EQ(CheckEmptyItems(list), 2);
    // Stops here on failure, since front() on an empty list is undefined.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().get(), &kept);
}

TEST(InternalListExtensions, ShuffledListIsAPermutationAndRandomItemOfNothingIsNone) {
    const std::vector<int> list = {1, 2, 3, 4, 5, 6};
    std::vector<int> shuffled = GetShuffledList(list);
    // The source is in ascending order, so sorting recovers it from any permutation. The shuffled
    // order itself is not checked, because a shuffle may return the original.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
    EXPECT_EQ(RandomItem(std::vector<GameObject*>{}), nullptr);
}

TEST(ListExtensions, FindNearestSkipsMissingItemsAndKeepsTheFirstOfATie) {
    World world;
    auto at = [&](const char* name, glm::vec3 position) {
        GameObject& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        return Ref<Transform>(&object.transform());
    };
    // Lies exactly at the first search point, so it would win at distance 0 if destroyed items
    // were not skipped.
    const Ref<Transform> gone = at("Gone", {0.f, 0.f, 0.f});
    const Ref<Transform> left = at("Left", {-1.f, 0.f, 0.f});
    const Ref<Transform> right = at("Right", {1.f, 0.f, 0.f});
    world.DestroyImmediate(gone->gameObject());
    const std::vector<Ref<Transform>> list = {gone, left, right};
    // Left and right are both at distance 1, and left comes first in the list.
    EXPECT_EQ(FindNearest(list, glm::vec3(0.f)), left);
    // Right is 0.1 away and left 1.9, so a later item does win when it is strictly nearer.
    EXPECT_EQ(FindNearest(list, glm::vec3(0.9f, 0.f, 0.f)), right);
    EXPECT_EQ(FindNearest(std::vector<Ref<Transform>>{}, glm::vec3(0.f)), nullptr);
}

TEST(ListExtensions, SmallHelpers) {
    std::vector<int> list = {4, 5, 6};
    EXPECT_EQ(Pop(list, 1), 5);
    EXPECT_EQ(list, (std::vector<int>{4, 6}));
    // Two items are left, so index 2 is already out of range.
    EXPECT_THROW(Pop(list, 2), std::out_of_range);
    // The index wraps by the length: 5 modulo 2 is 1, which holds 6.
    EXPECT_EQ(GetItemInLoop(list, 5), 6);
    // An empty list has no length to wrap by, so it throws.
    EXPECT_THROW((void)GetItemInLoop(std::vector<int>{}, 0), std::out_of_range);
    EXPECT_FALSE(AddUnique(list, 4));
    EXPECT_TRUE(AddUnique(list, 7));
    // Negative zero equals zero, so it is counted.
    EXPECT_EQ(CountOf(std::vector<float>{1.f, 2.f, 1.f, -0.f}, 0.f), 1);
    EXPECT_EQ(CountOf(list, 4), 1);
}

TEST(ListExtensions, GetRandomItemWithDepthAvoidsItsRecentPicks) {
    World world;
    const std::vector<char> list = {'a', 'b', 'c'};
    // Zero is not in the list, so the first two picks pass these checks freely.
    char previous = 0, beforeThat = 0;
    for (int i = 0; i < 60; ++i) {
        // The depth of 2 rules out the last two picks. With three items that leaves a single
        // choice from the third pick on, so the loop would soon expose a forgotten pick.
        const char pick = GetRandomItem(list, 7, 2);
        EXPECT_NE(pick, previous);
        EXPECT_NE(pick, beforeThat);
        beforeThat = previous;
        previous = pick;
    }
    // Throws even at depth 0, so the empty list is refused whatever the history.
    EXPECT_THROW((void)GetRandomItem(std::vector<char>{}, 7, 0), std::out_of_range);
}

}  // namespace
}  // namespace hexisle
