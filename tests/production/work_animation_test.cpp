// The worker figure's work states by kind, the building's breathing loop and its stroke shake.
#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/animation/animator.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/world.hpp"
#include "production/animation_trigger.hpp"
#include "production/build_animation.hpp"

namespace hexisle {
namespace {

// 0.65 s is 13 frames, the shake 4 and the stroke 10.
constexpr float kFrame = 0.05f;
constexpr float kNear = 1e-3f;
// Half way through a state of one second, which is the tenth frame.
constexpr float kStrokeAt = 0.5f;

// Idle comes first and is what a figure shows when no work is played. Each work state lasts a
// second and carries the stroke event and a footstep, so a trigger that answered to just any event
// would be noticed.
std::shared_ptr<const AnimatorController> Figure() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Figure";
    AnimatorLayer base;
    base.name = "Base";
    base.states.emplace_back("Idle");
    for (const char* name : {"Farm", "Lumber", "Fishing", "Mine", "Oil"}) {
        // The reference is good only until the next emplace_back, which may move the vector's
        // elements, so the events are added within the same pass.
        AnimatorState& state = base.states.emplace_back(name, 1.f);
        state.events.emplace_back("BuildAnimation", kStrokeAt);
        state.events.emplace_back("Footstep", 0.25f);
    }
    controller->layers = {std::move(base)};
    return controller;
}

// The world is declared before the building, since members are initialised in that order and the
// building is created in it.
struct WorkAnimation : ::testing::Test {
    World world;
    GameObject& building = world.CreateObject("Building");

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kFrame);
    }
    // In a batch, as a scene sets designer fields before its objects wake.
    BuildAnimation& Breathing(bool loop) {
        const World::CreationBatch batch(world);
        auto& animation = building.AddComponent<BuildAnimation>();
        animation.loop = loop;
        return animation;
    }
    // Each call adds another figure and leaves the earlier ones in the world. Without a building
    // the trigger only has its animator to drive.
    AnimationTrigger& Worker(WorkerAnim anim, BuildAnimation* shaken = nullptr) {
        const World::CreationBatch batch(world);
        GameObject& figure = world.CreateObject("Figure");
        figure.AddComponent<Animator>(Figure());
        auto& trigger = figure.AddComponent<AnimationTrigger>();
        trigger.anim = anim;
        if (shaken)
            trigger.build = *shaken;
        return trigger;
    }
    [[nodiscard]] glm::vec3 Scale() const { return building.transform().localScale(); }
};

TEST_F(WorkAnimation, EachWorkPlaysItsNamedStateAndAnUnknownOneNothing) {
    // The value 7 belongs to none of the named works; its figure must stay in Idle.
    const struct {
        WorkerAnim anim;
        std::string_view state;
    } cases[] = {{WorkerAnim::Farm, "Farm"},       {WorkerAnim::Lumber, "Lumber"},
                 {WorkerAnim::Fishing, "Fishing"}, {WorkerAnim::Mining, "Mine"},
                 {WorkerAnim::Oiling, "Oil"},      {static_cast<WorkerAnim>(7), "Idle"}};
    for (const auto& [anim, state] : cases) {
        AnimationTrigger& trigger = Worker(anim);
        Frames(1);
        ASSERT_NE(trigger.animator(), nullptr);
        EXPECT_EQ(trigger.animator()->currentState(), state) << static_cast<int>(anim);
    }
}

TEST_F(WorkAnimation, ABreathingBuildingSwingsToItsPeakAndBackEvery065Seconds) {
    // One swing is 13 frames of 0.05 s. Height grows by 7.5 percent, while x and z grow by 2
    // percent.
    Breathing(true);
    Frames(13);
    EXPECT_NEAR(Scale().x, 1.02f, kNear);
    EXPECT_NEAR(Scale().y, 1.075f, kNear);
    EXPECT_NEAR(Scale().z, 1.02f, kNear);
    Frames(13);
    // After 26 frames a loop that restarted would stand at its peak of 1.075 again; a scale of 1
    // shows that the second swing ran backwards.
    EXPECT_NEAR(Scale().y, 1.f, kNear) << "back, not restarted from 1";
    // Half way the in-out sine stands half way.
    Frames(6);
    // Six of 13 frames put the sine at about 0.44 of the way, a height near 1.033.
    EXPECT_GT(Scale().y, 1.03f);
    EXPECT_LT(Scale().y, 1.045f);
    // Together with the six frames before, this completes the third swing, upwards again.
    Frames(7);
    EXPECT_NEAR(Scale().y, 1.075f, kNear) << "for ever";
}

TEST_F(WorkAnimation, ABuildingWithoutLoopStandsStillUntilShakenAndTheShakeEndsAtItsScale) {
    BuildAnimation& animation = Breathing(false);
    Frames(20);
    EXPECT_EQ(Scale(), glm::vec3(1.f));
    // A copy of the shared generator, taken before the shake. If the shake drew from the shared
    // one, the two would give different numbers afterwards.
    Random drawsBefore = Random::Shared();
    animation.TriggerAnim();
    float widest = 0.f;
    // The shake lasts four frames, so these three lie inside it. The widest offset of any axis is
    // kept, as a single frame may happen to be close to rest.
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        const glm::vec3 off = glm::abs(Scale() - glm::vec3(1.f));
        widest = std::max({widest, off.x, off.y, off.z});
    }
    EXPECT_GT(widest, 0.01f);
    EXPECT_EQ(Random::Shared().Range(0, 1 << 30), drawsBefore.Range(0, 1 << 30))
        << "a decoration draws nothing the game could have drawn";
    EXPECT_LE(widest, BuildAnimation::kShakeStrength + kNear);
    Frames(1);
    // Exact equality is meant: the scale must be set back to where it was, or repeated shakes
    // would let the building drift.
    EXPECT_EQ(Scale(), glm::vec3(1.f)) << "0.2 s";
}

TEST_F(WorkAnimation, TheStrokeEventOfTheWorkShakesTheBuildingAndOtherEventsDoNot) {
    BuildAnimation& animation = Breathing(false);
    Worker(WorkerAnim::Mining, &animation);
    // Nine frames are 0.45 s, past the footstep and just short of the stroke.
    Frames(9);
    EXPECT_EQ(Scale(), glm::vec3(1.f)) << "the footstep at 0.25 s shakes nothing";
    // Eleven frames are 0.55 s, so the shake begun by the stroke is under way.
    Frames(2);
    EXPECT_NE(Scale(), glm::vec3(1.f)) << "the stroke at 0.5 s";
    // At 0.75 s the 0.2 s shake is over.
    Frames(4);
    EXPECT_EQ(Scale(), glm::vec3(1.f));
}

}  // namespace
}  // namespace hexisle
