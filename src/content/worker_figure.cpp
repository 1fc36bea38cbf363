// Each work state loops and raises the stroke mid-swing.
#include "content/worker_figure.hpp"

#include <memory>
#include <string>

#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/scene/game_object.hpp"
#include "production/animation_trigger.hpp"
#include "production/build_animation.hpp"

namespace hexisle {
namespace {

// Builds the looping work animation of a figure and ties its strokes to a building.
// FigureAnimations makes a controller with an idle state and one state per entry of kWorks.
// AddWorkerFigureAnimation puts it on the figure, then gives an AnimationTrigger the building's
// BuildAnimation and the work WorkFor picks. State and event names come from AnimationTrigger, so
// the controller and the trigger agree on them.
constexpr std::string_view kControllerName = "WorkerFigure";
constexpr std::string_view kBaseLayerName = "Base";
constexpr std::string_view kIdleState = "Idle";
constexpr float kStrokeSeconds = 1.f;
// The state lasts one second, so 0.5 is its middle whether taken as seconds or as a share of the
// length.
constexpr float kStrokeAt = 0.5f;
constexpr WorkerAnim kWorks[] = {WorkerAnim::Farm, WorkerAnim::Lumber, WorkerAnim::Fishing,
                                 WorkerAnim::Mining, WorkerAnim::Oiling};

std::shared_ptr<const AnimatorController> FigureAnimations() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::string(kControllerName);
    AnimatorLayer base;
    base.name = std::string(kBaseLayerName);
    base.states.emplace_back(std::string(kIdleState));
    for (const WorkerAnim work : kWorks) {
        // The event is added in the same pass, since a later emplace_back may move the states and
        // leave this reference dangling.
        AnimatorState& state = base.states.emplace_back(
            std::string(AnimationTrigger::StateName(work)), kStrokeSeconds);
        state.events.emplace_back(std::string(AnimationTrigger::kStrokeEvent), kStrokeAt);
    }
    controller->layers = {std::move(base)};
    controller->Validate();
    return controller;
}

}  // namespace

// Mines and gold share one work. Kinds not listed fall to Farm, so each result has a state in
// kWorks.
WorkerAnim WorkFor(HexType kind) noexcept {
    switch (kind) {
        case HexType::State_Mines:
        case HexType::State_Gold:
            return WorkerAnim::Mining;
        case HexType::State_Seafood:
            return WorkerAnim::Fishing;
        case HexType::State_Wood:
            return WorkerAnim::Lumber;
        case HexType::State_Oil:
            return WorkerAnim::Oiling;
        default:
            return WorkerAnim::Farm;
    }
}

void AddWorkerFigureAnimation(GameObject& figure, HexType kind, Transform& building) {
    auto& breathing = building.gameObject().AddComponent<BuildAnimation>();
    breathing.loop = true;
    figure.AddComponent<Animator>(FigureAnimations());
    auto& trigger = figure.AddComponent<AnimationTrigger>();
    trigger.build = breathing;
    trigger.anim = WorkFor(kind);
}

}  // namespace hexisle
