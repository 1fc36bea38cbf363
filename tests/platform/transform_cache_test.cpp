// Kept world values of transforms: after any change above or at a transform, its world values
// equal, bit for bit, those of a chain built with the final values and read once.
#include <cctype>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Grandparent, parent and child, turned and scaled so that every level shows in the numbers.
struct ChainOfThree {
    // The members are initialised in the order they are declared, so each parent exists before its
    // address is handed to its child; reordering the three references would break that. They point
    // into the given world, which must outlive the chain.
    explicit ChainOfThree(World& world)
        : top(world.CreateObject("Top").transform()),
          middle(world.CreateObject("Middle", &top).transform()),
          bottom(world.CreateObject("Bottom", &middle).transform()) {
        top.SetLocalPosition({3.f, -1.f, 2.f});
        top.SetLocalEulerAngles({10.f, 20.f, 30.f});
        top.SetLocalScale({1.f, 2.f, 3.f});
        middle.SetLocalPosition({-2.f, 4.f, 1.f});
        middle.SetLocalEulerAngles({45.f, -60.f, 15.f});
        middle.SetLocalScale({0.5f, 4.f, 1.f});
        bottom.SetLocalPosition({1.f, 1.f, 1.f});
        bottom.SetLocalEulerAngles({0.f, 180.f, 90.f});
    }
    Transform& top;
    Transform& middle;
    Transform& bottom;
};

// Bit for bit, so that a squashed chain's NaNs compare too.
template <class Value>
bool SameBits(const Value& a, const Value& b) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are what is compared
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

// Here `read` is the chain whose values were asked for before the change and `fresh` the one first
// read now. The name in each message tells which level went stale.
void ExpectSameWorldValues(const Transform& read, const Transform& fresh) {
    EXPECT_TRUE(SameBits(read.position(), fresh.position())) << read.name();
    EXPECT_TRUE(SameBits(read.rotation(), fresh.rotation())) << read.name();
    EXPECT_TRUE(SameBits(read.lossyScale(), fresh.lossyScale())) << read.name();
    EXPECT_TRUE(SameBits(read.localToWorldMatrix(), fresh.localToWorldMatrix())) << read.name();
    EXPECT_TRUE(SameBits(read.worldToLocalMatrix(), fresh.worldToLocalMatrix())) << read.name();
    const glm::vec3 point{1.f, 2.f, 3.f};
    EXPECT_TRUE(SameBits(read.InverseTransformPoint(point), fresh.InverseTransformPoint(point)))
        << read.name();
}

// One edit that can be run on either chain. It must depend on nothing but the chain it is given,
// or the two chains would differ for reasons other than kept values.
struct Change {
    const char* name;
    std::function<void(ChainOfThree&)> apply;
};

// The edits cover each level through local setters, world setters and new parents. The last
// argument of SetParent chooses between keeping the place in the world (true) and keeping the
// local values (false). Names must stay distinct once turned into test names.
const Change kChanges[] = {
    {"top moved",
     [](ChainOfThree& c) {
         c.top.SetLocalPosition({7.f, 0.f, -3.f});
     }},
    {"top turned",
     [](ChainOfThree& c) {
         c.top.SetLocalEulerAngles({0.f, 90.f, 0.f});
     }},
    {"top turned by quaternion",
     [](ChainOfThree& c) {
         c.top.SetLocalRotation(Transform::FromEuler({5.f, 6.f, 7.f}));
     }},
    {"middle rescaled",
     [](ChainOfThree& c) {
         c.middle.SetLocalScale({2.f, 2.f, 0.5f});
     }},
    {"middle squashed to zero",
     [](ChainOfThree& c) {
         // A zero scale leaves the matrix without a proper inverse, so the test asks only that
         // both chains arrive at the same bits.
         c.middle.SetLocalScale({1.f, 0.f, 1.f});
     }},
    {"middle placed in the world",
     [](ChainOfThree& c) {
         // The local position that lands here depends on top's world values, so a stale value
         // above would be baked into middle.
         c.middle.SetPosition({1.f, 2.f, 3.f});
     }},
    {"middle turned in the world",
     [](ChainOfThree& c) {
         c.middle.SetRotation(Transform::FromEuler({0.f, 0.f, 45.f}));
     }},
    {"bottom moved",
     [](ChainOfThree& c) {
         c.bottom.Translate({0.f, 1.f, 0.f});
     }},
    {"middle lifted to the root", [](ChainOfThree& c) { c.middle.SetParent(nullptr, false); }},
    {"bottom hung under the top keeping its place",
     [](ChainOfThree& c) { c.bottom.SetParent(&c.top, true); }},
    {"bottom hung under the top as it is",
     [](ChainOfThree& c) { c.bottom.SetParent(&c.top, false); }},
};

class TransformCache : public ::testing::TestWithParam<Change> {};

TEST_P(TransformCache, ValuesReadBeforeAChangeFollowIt) {
    World world;
    ChainOfThree read(world);
    // Read everything once, so that every level has kept its values.
    for (const Transform* t : {&read.top, &read.middle, &read.bottom}) {
        (void)t->position();
        (void)t->worldToLocalMatrix();
    }
    // The change has to come after the reads above; without them nothing would be kept and the
    // test could not catch a stale value.
    GetParam().apply(read);

    World freshWorld;
    ChainOfThree fresh(freshWorld);
    GetParam().apply(fresh);
    // All three levels are compared, since a change to top has to reach bottom two levels down,
    // while a change to bottom must leave top as it was.
    ExpectSameWorldValues(read.top, fresh.top);
    ExpectSameWorldValues(read.middle, fresh.middle);
    ExpectSameWorldValues(read.bottom, fresh.bottom);
}

INSTANTIATE_TEST_SUITE_P(Changes, TransformCache, ::testing::ValuesIn(kChanges),
                         [](const auto& each) {
                             // Test names may hold only letters, digits and underscores, so "top
                             // moved" becomes "top_moved". The cast below is needed because
                             // isalnum is undefined for negative char values.
                             std::string name = each.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(TransformCacheTree, AChildAddedUnderAReadParentReadsItsOwnPlace) {
    World world;
    ChainOfThree chain(world);
    (void)chain.bottom.position();
    GameObject& late = world.CreateObject("Late", &chain.bottom);
    late.transform().SetLocalPosition({0.f, 0.f, 2.f});
    // The comparison is exact, so the child's own position and its parent's TransformPoint must
    // come to the very same floats. This read also makes the child keep its values before the next
    // change.
    EXPECT_EQ(late.transform().position(), chain.bottom.TransformPoint({0.f, 0.f, 2.f}));
    // Top is three levels above the late child, so the child must have been linked in well enough
    // for a change there to reach it.
    chain.top.SetLocalPosition({0.f, 0.f, 0.f});
    EXPECT_EQ(late.transform().position(), chain.bottom.TransformPoint({0.f, 0.f, 2.f}));
}

}  // namespace
}  // namespace hexisle
