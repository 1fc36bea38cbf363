// The figure's pose: each animator state stands differently, walking swings the legs, and the
// worker's parts follow its animator, its mining work showing that work's tool.
#include "content/figure_pose.hpp"

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "content/figure_rig.hpp"
#include "content/scene_rig.hpp"
#include "content/small_island.hpp"
#include "platform/animation/animator.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// All seven states are sampled at the same moment, and each pose is compared with those before it,
// which covers all 21 pairs. Two states that shared a pose would fail at the later one, whose name
// is in the trace.
TEST(FigurePose, EachStateStandsDifferentlyAndWorkHoldsItsTool) {
    const struct {
        std::string_view state;
        // Empty for the states in which the figure holds nothing.
        std::optional<WorkerAnim> tool;
    } cases[] = {{"Idle", std::nullopt},           {"Move", std::nullopt},
                 {"Farm", WorkerAnim::Farm},       {"Lumber", WorkerAnim::Lumber},
                 {"Fishing", WorkerAnim::Fishing}, {"Mine", WorkerAnim::Mining},
                 {"Oil", WorkerAnim::Oiling}};
    std::vector<FigurePose> poses;
    for (const auto& [state, tool] : cases) {
        SCOPED_TRACE(state);
        // A moment in the raise of a stroke and in the stride of a walk.
        const FigurePose pose = PoseFor(state, 0.3f, 0.3f);
        EXPECT_EQ(pose.tool, tool);
        for (const FigurePose& other : poses)
            EXPECT_NE(pose, other);
        poses.push_back(pose);
        if (tool) {
            // Only states with a tool are sampled a second time, since their arms must differ
            // between 0.3 and 0.55.
            EXPECT_NE(PoseFor(state, 0.3f, 0.3f).arms, PoseFor(state, 0.55f, 0.55f).arms)
                << "the tool moves through the stroke";
        }
    }
    // A name that matches no state falls back to the idle pose.
    EXPECT_EQ(PoseFor("NoSuchState", 0.3f, 0.3f), PoseFor("Idle", 0.3f, 0.3f));
}

// The second argument of PoseFor drives the stride and the third the breathing, so each half of
// the test varies one and holds the other at zero.
TEST(FigurePose, WalkingSwingsTheLegsInTurnAndIdleOnlyBreathes) {
    // 0.25 and 0.75 lie half a stride apart, so the legs trade places: if the first leg is at a
    // and the second at -a, the first is at -a half a stride later.
    const FigurePose stride = PoseFor("Move", 0.25f, 0.f);
    const FigurePose other = PoseFor("Move", 0.75f, 0.f);
    EXPECT_GT(stride.legs[0], 20.f);
    EXPECT_FLOAT_EQ(stride.legs[1], -stride.legs[0]);
    EXPECT_FLOAT_EQ(other.legs[0], stride.legs[1]);
    // A negative product means the two angles have opposite signs, whichever of them is forward.
    EXPECT_LT(stride.arms[0] * stride.legs[0], 0.f) << "an arm swings against its leg";

    // Idle may move the body only by its lift, which changes between the two moments but stays
    // below 0.02, while the legs are exactly zero.
    const FigurePose breathIn = PoseFor("Idle", 0.f, 0.6f);
    const FigurePose breathOut = PoseFor("Idle", 0.f, 1.8f);
    EXPECT_NE(breathIn.lift, breathOut.lift);
    EXPECT_EQ(breathIn.legs, (std::array<float, 2>{0.f, 0.f}));
    EXPECT_LT(std::abs(breathIn.lift), 0.02f) << "gentle";
}

TEST(FigureRig, TheWorkersPartsFollowItsAnimator) {
    content_test::SceneRig rig(content_test::SmallIsland());
    rig.StartUp();
    GameObject& worker = rig.worker();
    Animator& animator = *worker.GetComponent<Animator>();
    FigurePoser* poser = worker.GetComponentInChildren<FigurePoser>();
    ASSERT_NE(poser, nullptr);
    // The test watches the transform that the poser itself drives, so a changed rotation shows the
    // pose reached the figure and was not just computed.
    Transform& leg = *poser->legs[0].get();

    animator.Play("Move");
    std::vector<glm::quat> turns;
    // One rotation is copied after each frame. The first is later compared with the fifth, which
    // gives the leg time to move visibly.
    for (int frame = 0; frame < 8; ++frame) {
        rig.Frames(1);
        turns.push_back(leg.localRotation());
    }
    EXPECT_NE(turns.front(), turns[turns.size() / 2]) << "the leg swings";

    // The work plays on a layer of its own: the weight brings the layer in and the MineOil flag
    // chooses which work it shows.
    const int mining = animator.GetLayerIndex("Mining");
    animator.SetLayerWeight(mining, 1.f);
    animator.SetBool("MineOil", true);
    rig.Frames(2);
    // The tools are indexed by the value of WorkerAnim, so exactly the entry for Oiling may be
    // active.
    for (std::size_t work = 0; work < kWorkCount; ++work)
        EXPECT_EQ(poser->tools[work]->activeSelf(), work == static_cast<int>(WorkerAnim::Oiling))
            << work;
    // MineOil stays true here, so the tool has to disappear because of the layer's weight alone.
    animator.SetLayerWeight(mining, 0.f);
    rig.Frames(1);
    for (const Ref<GameObject>& tool : poser->tools)
        EXPECT_FALSE(tool->activeSelf()) << "put away when walking again";
}

}  // namespace
}  // namespace hexisle
