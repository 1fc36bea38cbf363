// The per-world set of enabled members of a class: oldest first, with holes compacted and the
// registry's reused slots never mistaken for a member that has gone.
#include <gtest/gtest.h>

#include "platform/display/enabled_set.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Joins and leaves only when told, so the test can leave members behind as a crash would.
class Member : public Behaviour {};

TEST(EnabledSet, MembersStayOldestFirstThroughRemovalsCompactionAndReusedSlots) {
    World world;
    EnabledSet<Member>& set = world.System<EnabledSet<Member>>();
    std::vector<Member*> made;
    for (int i = 0; i < 6; ++i)
        made.push_back(&world.CreateObject("m" + std::to_string(i)).AddComponent<Member>());
    for (Member* member : made)
        set.Add(*member);
    set.Add(*made[0]);  // once only

    set.Remove(*made[1]);
    set.Remove(*made[1]);  // not a member any more: nothing
    // Torn down without leaving: its place stays behind until compaction.
    world.DestroyImmediate(made[2]->gameObject());
    set.Remove(*made[3]);
    set.Remove(*made[4]);  // more holes than members: compacts
    EXPECT_EQ(set.Members(), (std::vector<Member*>{made[0], made[5]}));

    // New objects take the freed registry slots; each is a member of its own.
    Member& late = world.CreateObject("late").AddComponent<Member>();
    Member& later = world.CreateObject("later").AddComponent<Member>();
    set.Add(late);
    set.Add(later);
    set.Remove(*made[0]);
    EXPECT_EQ(set.Members(), (std::vector<Member*>{made[5], &late, &later}));
    set.Add(*made[3]);
    set.Remove(late);
    EXPECT_EQ(set.Members(), (std::vector<Member*>{made[5], &later, made[3]}));
    EXPECT_EQ(set.FindFirst([&](const Member& m) { return &m != made[5]; }), &later);
}

}  // namespace
}  // namespace hexisle
