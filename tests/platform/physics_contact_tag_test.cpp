// Contact tags: what a hook is told of the other collider's tag, from the pair's records or from
// the collider, through tag changes, re-arms and questions about colliders outside the report.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

constexpr float kStep = 0.02f;

// Writes down, for every report it hears, the tag the physics gives for a collider of choice
// (the other side unless told otherwise), then runs what the test asks of it.
class TagReader : public Behaviour {
  public:
    struct Heard {
        bool enter;
        std::string other;
        std::uint32_t tag;
        friend bool operator==(const Heard&, const Heard&) = default;
    };

    explicit TagReader(std::vector<Heard>& log) : log_(log) {}

    void OnTriggerEnter(Collider& other) override { Hear(true, other); }
    void OnTriggerExit(Collider& other) override { Hear(false, other); }

    const Collider* asked = nullptr;  // none: the other collider
    std::function<void(Collider&)> then;

  private:
    void Hear(bool enter, Collider& other) {
        const Collider& subject = asked ? *asked : other;
        log_.push_back({enter, other.name(), world().System<PhysicsWorld>().ContactTagOf(subject)});
        if (then)
            then(other);
    }

    std::vector<Heard>& log_;
};

class PhysicsContactTags : public ::testing::Test {
  protected:
    SphereCollider& Sphere(const std::string& name, glm::vec3 position, bool trigger,
                           std::uint32_t tag) {
        GameObject& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        auto& collider = object.AddComponent<SphereCollider>();
        collider.SetRadius(0.5f);
        collider.SetTrigger(trigger);
        collider.SetContactTag(tag);
        return collider;
    }
    TagReader& Reader(Collider& collider) {
        return collider.gameObject().AddComponent<TagReader>(heard);
    }
    std::vector<TagReader::Heard> Take() { return std::exchange(heard, {}); }

    World world;
    std::vector<TagReader::Heard> heard;
};

using Heard = TagReader::Heard;

TEST_F(PhysicsContactTags, AHookIsToldTheOtherSidesTagAsItIsNow) {
    SphereCollider& zone = Sphere("zone", {0, 0, 0}, true, 7);
    SphereCollider& tile = Sphere("tile", {0.5f, 0, 0}, false, 11);
    Reader(zone);
    Reader(tile);
    world.Step(kStep);
    EXPECT_EQ(Take(), (std::vector{Heard{true, "tile", 11}, Heard{true, "zone", 7}}));

    // Changed while tracked, and while switched off and on before the next step: the step's
    // fresh enter tells the new tag.
    tile.SetContactTag(12);
    zone.SetEnabled(false);
    zone.SetContactTag(8);
    zone.SetEnabled(true);
    world.Step(kStep);
    EXPECT_EQ(Take(), (std::vector{Heard{true, "tile", 12}, Heard{true, "zone", 8}}));
    EXPECT_EQ(tile.contactTag(), 12u);
}

TEST_F(PhysicsContactTags, ACollidersOwnTagAnswersOutsideItsReport) {
    SphereCollider& zone = Sphere("zone", {0, 0, 0}, true, 1);
    Sphere("tile", {0.5f, 0, 0}, false, 2);
    SphereCollider& far = Sphere("far", {50, 0, 0}, false, 3);
    Reader(zone).asked = &far;
    world.Step(kStep);
    EXPECT_EQ(Take(), (std::vector{Heard{true, "tile", 3}}));
    EXPECT_EQ(world.System<PhysicsWorld>().ContactTagOf(zone), 1u) << "outside any hook";

    far.gameObject().SetActive(false);
    EXPECT_EQ(world.System<PhysicsWorld>().ContactTagOf(far), 3u) << "untracked";
}

// The first hearer of an exit switches the other side off, and a new collider takes its place
// in the physics: the second hearer is told the switched-off collider's own tag.
TEST_F(PhysicsContactTags, AfterTheOtherSideWasSwitchedOffItsOwnTagAnswers) {
    SphereCollider& zone = Sphere("zone", {0, 0, 0}, true, 1);
    SphereCollider& ball = Sphere("ball", {0.5f, 0, 0}, false, 2);
    ball.gameObject().AddComponent<Rigidbody>();
    TagReader& first = Reader(zone);
    Reader(zone);
    world.Step(kStep);
    ASSERT_EQ(Take().size(), 2u);

    first.then = [&](Collider& other) {
        other.gameObject().SetActive(false);
        Sphere("newcomer", {30, 0, 0}, false, 9);
    };
    ball.transform().SetPosition({5, 0, 0});
    world.Step(kStep);
    EXPECT_EQ(Take(), (std::vector{Heard{false, "ball", 2}, Heard{false, "ball", 2}}));
}

}  // namespace
}  // namespace hexisle
