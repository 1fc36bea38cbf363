// The physics' inline pair lists: growing past the inline room, swap-removal, clearing and moving
// keep every element, and a trigger meeting more partners than fit inline pairs like any other.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/inline_list.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/physics_test_recorder.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

using List = InlineList<std::uint32_t, 3>;

std::vector<std::uint32_t> Items(const List& list) {
    return {list.begin(), list.end()};
}

TEST(PhysicsInlineList, KeepsItsItemsAcrossTheInlineLimit) {
    List list;
    for (std::uint32_t i = 1; i <= 5; ++i)
        list.push_back(i);
    EXPECT_EQ(Items(list), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));

    list[1] = list.back();  // swap-removal of the second, as the physics removes pairs
    list.pop_back();
    list.pop_back();
    list.pop_back();
    EXPECT_EQ(Items(list), (std::vector<std::uint32_t>{1, 5}));
    list.push_back(7);
    list.push_back(8);
    EXPECT_EQ(Items(list), (std::vector<std::uint32_t>{1, 5, 7, 8}));

    List moved = std::move(list);
    EXPECT_EQ(Items(moved), (std::vector<std::uint32_t>{1, 5, 7, 8}));
    EXPECT_TRUE(list.empty());  // NOLINT(bugprone-use-after-move): moving leaves it empty
    list.push_back(9);
    EXPECT_EQ(Items(list), (std::vector<std::uint32_t>{9}));

    moved.clear();
    EXPECT_TRUE(moved.empty());
    for (std::uint32_t i = 10; i <= 14; ++i)
        moved.push_back(i);
    EXPECT_EQ(Items(moved), (std::vector<std::uint32_t>{10, 11, 12, 13, 14}));
}

TEST(PhysicsInlineList, ATriggerWithManyPartnersPairsLikeAnyOther) {
    constexpr int kPartners = 20;  // well past what a proxy keeps inline
    World world;
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    std::vector<physics_test::TriggerEvent> log;
    GameObject& zone = world.CreateObject("zone");
    auto& zoneSphere = zone.AddComponent<SphereCollider>();
    zoneSphere.SetRadius(3.f);
    zoneSphere.SetTrigger(true);
    zone.AddComponent<physics_test::TriggerRecorder>(log);
    std::vector<GameObject*> partners;
    for (int i = 0; i < kPartners; ++i) {
        GameObject& partner = world.CreateObject("partner");
        partner.transform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
        partner.AddComponent<SphereCollider>().SetRadius(0.2f);
        partners.push_back(&partner);
    }
    world.Step(0.02f);
    EXPECT_EQ(log.size(), static_cast<std::size_t>(kPartners));
    EXPECT_EQ(physics.pairCount(), static_cast<std::size_t>(kPartners));

    // Every other partner leaves; each one that goes is told exactly once.
    log.clear();
    for (int i = 0; i < kPartners; i += 2) {
        partners[i]->transform().SetPosition({50, 0, 0});
        partners[i]->GetComponent<SphereCollider>()->SyncTransform();
    }
    world.Step(0.02f);
    EXPECT_EQ(log.size(), static_cast<std::size_t>(kPartners / 2));
    for (const physics_test::TriggerEvent& event : log)
        EXPECT_FALSE(event.enter);
    EXPECT_EQ(physics.pairCount(), static_cast<std::size_t>(kPartners / 2));

    log.clear();
    zone.SetActive(false);
    zone.SetActive(true);
    world.Step(0.02f);
    EXPECT_EQ(log.size(), static_cast<std::size_t>(kPartners / 2));
    world.Step(0.02f);
    EXPECT_EQ(log.size(), static_cast<std::size_t>(kPartners / 2)) << "found once";
}

}  // namespace
}  // namespace hexisle
