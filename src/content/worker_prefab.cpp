// AddWorker: the worker's body, abilities, animation and carry points.
#include "content/worker_prefab.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/content_layers.hpp"
#include "content/figure_models.hpp"
#include "content/figure_rig.hpp"
#include "content/scene_palette.hpp"
#include "content/worker_figure.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"
#include "production/animation_trigger.hpp"
#include "worker/ability_player_animate.hpp"
#include "worker/char_trigger_ability.hpp"
#include "worker/collecter_ability.hpp"
#include "worker/inventory_ability.hpp"
#include "worker/mining_animate_ability.hpp"
#include "worker/phys_move_ability.hpp"
#include "worker/res_collecter_ability.hpp"
#include "worker/res_inventory_ability.hpp"
#include "world/character.hpp"

namespace hexisle {
namespace {

// Assembles the worker as one body object with its physics, abilities, sounds and animator, plus
// child objects for the two carry points and the visible figure. AddWorker builds the animator
// controller first, then adds components in dependency order, because later ones are handed
// references to earlier ones. The controller has a base layer for idling and walking and a mining
// layer driven by one bool parameter per hex kind. kMiningParameters feeds the transitions, the
// parameter declarations and the mining ability, so its order must keep following the HexType
// numbers.
constexpr float kBodyRadius = 0.25f;
constexpr float kBodyHeight = 1.5f;
constexpr float kTouchRadius = 0.5f;
constexpr float kFigureScale = 1.1f;
constexpr glm::vec3 kCarryOffset{0.f, 1.5f, -0.3f};
constexpr glm::vec3 kKitOffset{0.f, 1.f, 0.4f};
constexpr float kWalkStepSeconds = 0.5f;
constexpr float kMiningSeconds = 1.f;

constexpr std::string_view kControllerName = "Worker";
constexpr std::string_view kBaseLayerName = "Base";
constexpr std::string_view kMiningLayerName = "Mining";
constexpr std::string_view kIdleState = "Idle";
constexpr std::string_view kMoveState = "Move";
constexpr std::string_view kMiningState = "Mining";
constexpr std::string_view kBodyName = "Body";
constexpr std::string_view kCarryPointName = "CarryPoint";
constexpr std::string_view kKitPointName = "KitPoint";
// Mining parameters by HexType number.
constexpr std::array<std::string_view, 7> kMiningParameters{
    "MineNone", "MineFarm", "MineMines", "MineSeafood", "MineGold", "MineWood", "MineOil"};

// The work of the kind the worker mines at, each set by its kind's parameter; the plain mining
// state while none is set.
AnimatorLayer MiningLayer() {
    AnimatorLayer mining;
    mining.name = std::string(kMiningLayerName);
    // At weight zero the mining layer leaves the base layer's idle and walk showing until the
    // weight is raised.
    mining.defaultWeight = 0.f;
    mining.states.emplace_back(std::string(kMiningState), kMiningSeconds);
    std::vector<AnimatorCondition> noneSet;
    // Counting starts at 1 because kind 0 has no work. With only its parameter set, the conditions
    // below still lead to the plain mining state.
    for (std::size_t kind = 1; kind < kMiningParameters.size(); ++kind) {
        const std::string parameter(kMiningParameters[kind]);
        // The index is cast straight to HexType, so a name moved within the table would start
        // another kind's work. Kinds 2 and 4, mines and gold, both give Mining: the second adds no
        // state, only its own transition.
        const std::string work(AnimationTrigger::StateName(WorkFor(static_cast<HexType>(kind))));
        // Two kinds of mine share one work.
        if (std::none_of(mining.states.begin(), mining.states.end(),
                         [&work](const AnimatorState& state) { return state.name == work; }))
            mining.states.emplace_back(work, kMiningSeconds);
        // Each kind gets a transition even where the work is shared, since each has a parameter of
        // its own.
        mining.transitions.push_back({"", work, {{parameter, AnimatorConditionMode::If}}});
        noneSet.emplace_back(parameter, AnimatorConditionMode::IfNot);
    }
    // Holds six IfNot conditions, one for each kind from 1 to 6, so a single set parameter keeps
    // the layer out of the plain state.
    mining.transitions.push_back({"", std::string(kMiningState), std::move(noneSet)});
    return mining;
}

// Each call builds a new controller. The parameters come from the table that MiningLayer's
// conditions use, so each condition names a declared parameter when Validate runs.
std::shared_ptr<const AnimatorController> WorkerAnimations() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::string(kControllerName);
    AnimatorLayer base;
    base.name = std::string(kBaseLayerName);
    // These states get no transitions here; AddWorker passes their names to AbilityPlayerAnimate
    // instead.
    base.states = {AnimatorState(std::string(kIdleState)),
                   AnimatorState(std::string(kMoveState), kWalkStepSeconds)};
    controller->layers = {std::move(base), MiningLayer()};
    for (const std::string_view parameter : kMiningParameters)
        controller->parameters.emplace_back(std::string(parameter), AnimatorParameterType::Bool);
    controller->Validate();
    return controller;
}

// Makes a child of the body, so `at` is an offset that follows the worker as it moves and turns.
// Each point carries its own ResCollecterAbility.
Transform& Point(World& world, GameObject& body, std::string_view name, glm::vec3 at) {
    GameObject& point = world.CreateObject(std::string(name), &body.transform());
    point.transform().SetLocalPosition(at);
    point.AddComponent<ResCollecterAbility>();
    return point.transform();
}

}  // namespace

Character& AddWorker(World& world, const WorkerKit& kit, float groundHeight) {
    const std::shared_ptr<const AnimatorController> animations = WorkerAnimations();
    const std::string tag(Character::kPlayerTag);
    GameObject& body = world.CreateObject(std::string(kWorkerName));
    body.SetTag(tag);
    body.SetLayer(ContentLayers::kWorker);
    glm::vec3 start = kit.data.start;
    // Only raises the point: with the ground at 0.2, a start height of 0 becomes 0.2 while a start
    // height of 1 stays 1.
    start.y = std::max(start.y, groundHeight);
    body.transform().SetPosition(start);

    auto& controller = body.AddComponent<CharacterController>();
    controller.SetRadius(kBodyRadius);
    controller.SetHeight(kBodyHeight);
    // The object stands at the feet, so the capsule's bottom meets the ground plane.
    controller.SetCenter({0.f, 0.5f * kBodyHeight, 0.f});
    // The touch volume: pieces and kits the worker walks into.
    auto& touch = body.AddComponent<SphereCollider>();
    // As a trigger the sphere reports overlaps without blocking movement; the character controller
    // does the colliding.
    touch.SetTrigger(true);
    touch.SetRadius(kTouchRadius);
    // Lifting the centre by the radius rests the sphere on the feet, so it spans heights 0 to 1.
    touch.SetCenter({0.f, kTouchRadius, 0.f});

    auto& worker = body.AddComponent<Character>();
    worker.Icon = Sprite{std::string(kWorkerName)};
    body.AddComponent<ResInventoryAbility>();
    body.AddComponent<InventoryAbility>();
    body.AddComponent<CharTriggerAbility>();
    auto& collecter = body.AddComponent<CollecterAbility>();
    collecter.pointResTransform = Point(world, body, kCarryPointName, kCarryOffset);
    collecter.pointTransform = Point(world, body, kKitPointName, kKitOffset);

    // Added ahead of the mining ability, the walking ability and the figure, which all take this
    // one animator.
    auto& animator = body.AddComponent<Animator>(animations);
    auto& mining = body.AddComponent<MiningAnimateAbility>();
    mining._animator = animator;
    mining._resourceTemplate = kit.minedPieces;
    // Appended in table order, which is also the HexType order of minedPieces, so names and pieces
    // line up by kind.
    for (const std::string_view parameter : kMiningParameters)
        mining._animations.emplace_back(parameter);

    auto& footsteps = body.AddComponent<AudioSource>();
    footsteps.SetClip(kit.sounds.footsteps);
    footsteps.SetLoop(true);
    auto& movement = body.AddComponent<PhysMoveAbility>();
    movement._sound_walk = footsteps;
    // Only the first speed in the data is used; with an empty list the ability keeps its own
    // default.
    if (!kit.data.speed.empty())
        movement.Speed = kit.data.speed.front();
    auto& walking = body.AddComponent<AbilityPlayerAnimate>();
    walking.animator = animator;
    // Both names must match states of the base layer, so they come from the constants
    // WorkerAnimations uses.
    walking.Move = std::string(kMoveState);
    walking.Idle = std::string(kIdleState);

    // The figure stands on the body's feet; the capsule stays the shape the physics knows.
    GameObject& look =
        AddFigure(body, kBodyName, *MakeFigureParts(ScenePalette::kWorker), animator);
    look.transform().SetLocalScale(glm::vec3(kFigureScale));
    return worker;
}

}  // namespace hexisle
