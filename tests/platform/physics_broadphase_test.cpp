// The broadphase grid seen through the physics: colliders that stay put are met from every cell
// they cover, removals leave their cell-mates alone, and quick rejections never overrule the
// exact overlap test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/box_collider.hpp"
#include "platform/physics/hex_prism_collider.hpp"
#include "platform/physics/overlap.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

constexpr float kStep = 0.02f;

class EnterCount : public Component {
  public:
    void OnTriggerEnter(Collider&) override { ++enters; }
    int enters = 0;
};

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders)
        names.push_back(collider->name());
    std::sort(names.begin(), names.end());
    return names;
}

// Widths from well inside one cell to many cells, so every way of binning is crossed.
class StayPutWidths : public ::testing::TestWithParam<float> {};

TEST_P(StayPutWidths, AreMetFromEveryPartOfTheirLength) {
    const float width = GetParam();
    World world;
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    GameObject& wall = world.CreateObject("wall");
    wall.transform().SetPosition({0.3f + 0.5f * width, 0.f, 0.7f});
    wall.AddComponent<BoxCollider>().SetSize({width, 1.f, 0.4f});
    auto& count = wall.AddComponent<EnterCount>();
    GameObject& probe = world.CreateObject("probe");
    probe.AddComponent<Rigidbody>();
    auto& probeSphere = probe.AddComponent<SphereCollider>();
    probeSphere.SetRadius(0.05f);
    probeSphere.SetTrigger(true);
    world.Step(kStep);

    int expectedEnters = 0;
    for (const float along : {0.01f, 0.5f, 0.99f}) {
        const glm::vec3 at{0.3f + along * width, 0.f, 0.7f};
        EXPECT_EQ(Names(physics.OverlapSphere(at, 0.01f)), std::vector<std::string>{"wall"})
            << "at " << along << " of " << width;
        probe.transform().SetPosition(at);
        world.Step(kStep);
        EXPECT_EQ(count.enters, ++expectedEnters) << "at " << along << " of " << width;
        probe.transform().SetPosition({-50.f, 0.f, -50.f});
        world.Step(kStep);
    }
    EXPECT_TRUE(physics.OverlapSphere({0.3f + 1.01f * width + 0.2f, 0.f, 0.7f}, 0.01f).empty());
}

INSTANTIATE_TEST_SUITE_P(Widths, StayPutWidths, ::testing::Values(0.4f, 3.5f, 5.9f, 9.f, 700.f));

TEST(PhysicsBroadphase, RemovingAColliderLeavesItsCellMatesInPlace) {
    World world;
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    std::vector<GameObject*> posts;
    for (int i = 0; i < 5; ++i) {
        GameObject& post = world.CreateObject("post" + std::to_string(i));
        post.transform().SetPosition({0.2f + 0.3f * static_cast<float>(i), 0.f, 0.5f});
        post.AddComponent<SphereCollider>().SetRadius(0.1f);
        posts.push_back(&post);
    }
    const auto all = [&] { return Names(physics.OverlapSphere({1.f, 0.f, 0.5f}, 2.f)); };
    posts[1]->SetActive(false);
    posts[4]->SetActive(false);
    EXPECT_EQ(all(), (std::vector<std::string>{"post0", "post2", "post3"}));
    posts[1]->SetActive(true);
    posts[0]->SetActive(false);
    EXPECT_EQ(all(), (std::vector<std::string>{"post1", "post2", "post3"}));
    for (GameObject* post : posts)
        post->SetActive(true);
    EXPECT_EQ(all().size(), 5u);
}

// Round triggers against a prism's bounds corner and face, just inside, on and just outside.
TEST(PhysicsBroadphase, TriggerPairsAgreeWithTheExactOverlapTest) {
    struct Case {
        glm::vec3 sphereCentre;
        float radius;
    };
    constexpr float kApothem = 0.5f * kSqrt3;
    const Case cases[] = {
        {{kApothem + 0.5f, 0.f, 0.f}, 0.5f},           // touching a side: not overlapping
        {{kApothem + 0.4999f, 0.f, 0.f}, 0.5f},        // just inside a side
        {{kApothem + 0.4f, 0.f, 0.9f}, 0.5f},          // near the bounds' corner, off the hexagon
        {{0.f, 0.f, 1.4f}, 0.3999f},                   // short of the top corner
        {{0.f, 0.f, 1.3999f}, 0.4f},                   // just past the top corner
        {{kApothem + 0.1f, 0.6f, 0.6f}, 0.35f},        // beside the bounds' top edge
        {{kApothem * 0.5f + 0.2f, 0.f, 0.9f}, 0.25f},  // by a slanted side
        {{2.f * kApothem, 0.f, 0.f}, 0.9f},            // a neighbour's centre, reaching over
        {{0.f, 0.f, 1.9f}, 0.9f},                      // touching the corner from beyond it
        {{0.f, 0.f, 1.9002f}, 0.9f},                   // just clear of the outer cylinder
        {{0.5f, 0.7f, 0.f}, 0.25f},                    // above the top, reaching into it
        {{0.3f, 0.8f, 0.f}, 0.3f},                     // touching the top
        {{2.5f, 0.f, 0.f}, 1.4f},                      // wide, short of a side
    };
    for (const Case& c : cases) {
        World world;
        GameObject& tile = world.CreateObject("tile");
        auto& prism = tile.AddComponent<HexPrismCollider>();
        prism.SetCircumradius(1.f);
        prism.SetHeight(1.f);
        GameObject& reach = world.CreateObject("reach");
        reach.transform().SetPosition(c.sphereCentre);
        auto& sphere = reach.AddComponent<SphereCollider>();
        sphere.SetRadius(c.radius);
        sphere.SetTrigger(true);
        auto& count = reach.AddComponent<EnterCount>();
        world.Step(kStep);
        const bool overlaps = Overlap(sphere.worldShape(), prism.worldShape());
        EXPECT_EQ(count.enters, overlaps ? 1 : 0)
            << "sphere at " << c.sphereCentre.x << ", " << c.sphereCentre.y << ", "
            << c.sphereCentre.z << " radius " << c.radius;
    }
}

}  // namespace
}  // namespace hexisle
