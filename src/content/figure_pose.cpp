// FigurePose: a breathing idle, a swinging walk and a tool stroke per work.
#include "content/figure_pose.hpp"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "production/animation_trigger.hpp"

namespace hexisle {
namespace {

constexpr float kBreathSeconds = 2.4f;
constexpr float kStrokeAt = 0.5f;

float Wave(float cycle) {
    return std::sin(glm::two_pi<float>() * cycle);
}

// 0 at rest, rising slowly to 1 (the raised tool), then falling fast to the stroke at half a
// cycle and resting below 0 a moment before the next lift.
float Stroke(float cycle) {
    const float t = cycle - std::floor(cycle);
    constexpr float kRaised = 0.38f;
    if (t < kRaised)
        return 0.5f - 0.5f * std::cos(glm::pi<float>() * t / kRaised);
    if (t < kStrokeAt)
        return 1.f - 1.25f * (t - kRaised) / (kStrokeAt - kRaised);
    return -0.25f * (1.f - (t - kStrokeAt) / (1.f - kStrokeAt));
}

FigurePose Idle(float seconds) {
    const float breath = Wave(seconds / kBreathSeconds);
    FigurePose pose;
    pose.lift = 0.008f * breath;
    pose.arms = {3.f * breath, 3.f * breath};
    pose.armSpread = 3.f + 2.f * breath;
    return pose;
}

FigurePose Walk(float cycle) {
    const float swing = Wave(cycle);
    FigurePose pose;
    // Two steps a stride, each a small bounce.
    pose.lift = 0.02f * std::abs(swing);
    pose.lean = 6.f;
    pose.legs = {32.f * swing, -32.f * swing};
    pose.arms = {-28.f * swing, 28.f * swing};
    pose.armSpread = 4.f;
    return pose;
}

FigurePose Work(WorkerAnim work, float cycle) {
    const float stroke = Stroke(cycle);
    FigurePose pose;
    pose.tool = work;
    switch (work) {
        case WorkerAnim::Farm:  // a hoe chopping the ground in front
            pose.arms = {40.f + 70.f * stroke, 30.f + 60.f * stroke};
            pose.lean = 18.f - 12.f * stroke;
            break;
        case WorkerAnim::Lumber:  // an axe swung from the side
            pose.arms = {60.f + 40.f * stroke, 50.f + 35.f * stroke};
            pose.twist = 35.f * stroke;
            pose.lean = 8.f;
            break;
        case WorkerAnim::Fishing:  // a rod held out, flicked back and cast
            pose.arms = {70.f + 45.f * stroke, 10.f};
            pose.lean = -4.f + 2.f * Wave(2.f * cycle);
            pose.armSpread = 6.f;
            break;
        case WorkerAnim::Mining:  // a pickaxe from high over the head
            pose.arms = {40.f + 130.f * stroke, 35.f + 120.f * stroke};
            pose.lean = 25.f - 25.f * stroke;
            pose.lift = -0.03f * (1.f - stroke);
            break;
        case WorkerAnim::Oiling:  // a pump handle pushed down and let up, knees giving
            pose.arms = {55.f + 25.f * Wave(cycle), 55.f + 25.f * Wave(cycle)};
            pose.lift = -0.04f + 0.04f * Wave(cycle);
            pose.legs = {10.f - 10.f * Wave(cycle), 10.f - 10.f * Wave(cycle)};
            pose.lean = 12.f;
            break;
    }
    return pose;
}

}  // namespace

FigurePose PoseFor(std::string_view state, float cycle, float seconds) noexcept {
    if (state == "Move")
        return Walk(cycle);
    // The worker's plain mining state, before the hex's kind is known, digs.
    if (state == "Mining")
        return Work(WorkerAnim::Mining, cycle);
    for (const WorkerAnim work : {WorkerAnim::Farm, WorkerAnim::Lumber, WorkerAnim::Fishing,
                                  WorkerAnim::Mining, WorkerAnim::Oiling})
        if (state == AnimationTrigger::StateName(work))
            return Work(work, cycle);
    return Idle(seconds);
}

}  // namespace hexisle
