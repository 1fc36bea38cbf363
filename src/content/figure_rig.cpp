// FigureRig: torso, arms, legs and tools as children of the figure, turned about their joints.
#include "content/figure_rig.hpp"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/animator.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Assembles a figure from separate part objects and turns them about their joints to match an
// animator's state. AddFigure builds the hierarchy and hands the poser references to its parts;
// from then on LateUpdate reads the animator through PoseOf and writes the result through Apply.
// Arms are children of the torso and tools of the right arm, so they follow its lean and twist,
// while the legs hang from the figure itself and stay put.
constexpr glm::vec3 kAcross{1.f, 0.f, 0.f};
constexpr glm::vec3 kUp{0.f, 1.f, 0.f};
constexpr glm::vec3 kForward{0.f, 0.f, 1.f};
// Index 0 is the right side at +x and index 1 the left, the same order as the arrays in FigurePose
// and FigurePoser.
constexpr float kSides[2] = {1.f, -1.f};

GameObject& Piece(GameObject& parent, std::string name, glm::vec3 at,
                  const std::shared_ptr<const Model>& model) {
    GameObject& piece = parent.world().CreateObject(std::move(name), &parent.transform());
    piece.transform().SetLocalPosition(at);
    piece.AddComponent<MeshRenderer>(Mesh::FromModel(model));
    return piece;
}

glm::quat About(glm::vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

// A limb hangs along -y: turning it about x by a positive angle swings it backwards.
glm::quat Limb(float swing, float spread, float side) {
    return About(kForward, spread * side) * About(kAcross, -swing);
}

}  // namespace

// Searches from the top layer down and takes the first with weight. Layer 0 is accepted whatever
// its weight, so there is always a state to fall back on.
FigurePose FigurePoser::PoseOf(const Animator* animator) {
    if (!animator || animator->layerCount() == 0)
        return PoseFor({}, 0.f, 0.f);
    for (int layer = animator->layerCount() - 1; layer >= 0; --layer) {
        if (layer > 0 && animator->GetLayerWeight(layer) <= 0.f)
            continue;
        const AnimatorStateInfo info = animator->GetCurrentStateInfo(layer);
        // Normalized time counts whole cycles, so 2.5 cycles of a 0.8 second state are 2 seconds
        // played.
        return PoseFor(info.name, info.normalizedTime, info.normalizedTime * info.lengthSeconds);
    }
    return PoseFor({}, 0.f, 0.f);
}

// Sets positions and rotations outright from the rest pose rather than adding to them, so repeated
// calls do not drift. A part whose reference is empty is skipped.
void FigurePoser::Apply(const FigurePose& pose) {
    if (Transform* body = torso.get()) {
        body->SetLocalPosition({0.f, kFigureHip.y + pose.lift, 0.f});
        body->SetLocalRotation(About(kUp, pose.twist) * About(kAcross, pose.lean));
    }
    for (std::size_t side = 0; side < 2; ++side) {
        if (Transform* arm = arms[side].get())
            arm->SetLocalRotation(Limb(pose.arms[side], pose.armSpread, kSides[side]));
        if (Transform* leg = legs[side].get())
            leg->SetLocalRotation(Limb(pose.legs[side], 0.f, kSides[side]));
    }
    if (shownTool_ == pose.tool)
        return;
    shownTool_ = pose.tool;
    // At most one tool is active, the one whose index equals the WorkerAnim value; a pose without
    // a tool hides them all.
    for (std::size_t work = 0; work < tools.size(); ++work)
        if (GameObject* tool = tools[work].get())
            tool->SetActive(pose.tool && static_cast<std::size_t>(*pose.tool) == work);
}

void FigurePoser::LateUpdate() {
    Apply(PoseOf(animator.get()));
}

GameObject& AddFigure(GameObject& parent, std::string_view name, const FigureParts& parts,
                      Ref<Animator> animator) {
    GameObject& figure = parent.world().CreateObject(std::string(name), &parent.transform());
    auto& poser = figure.AddComponent<FigurePoser>();
    poser.animator = animator;
    GameObject& torso = Piece(figure, "Torso", {0.f, kFigureHip.y, 0.f}, parts.torso);
    poser.torso = torso.transform();
    // Arms are placed in the torso's frame, whose origin is at hip height, so the shoulder drops
    // from 0.86 to 0.39.
    const glm::vec3 shoulder = kFigureShoulder - glm::vec3(0.f, kFigureHip.y, 0.f);
    for (std::size_t side = 0; side < 2; ++side) {
        // Flips x only: the left leg hangs at -0.09 with the same height and depth as the right
        // one.
        const glm::vec3 mirror{kSides[side], 1.f, 1.f};
        const std::string suffix = side == 0 ? "R" : "L";
        GameObject& arm = Piece(torso, "Arm" + suffix, shoulder * mirror, parts.arm);
        poser.arms[side] = arm.transform();
        poser.legs[side] =
            Piece(figure, "Leg" + suffix, kFigureHip * mirror, parts.leg).transform();
        if (side != 0)
            continue;
        // Tools are made only under the right arm, in WorkerAnim order, and start hidden until a
        // pose asks for one.
        for (std::size_t work = 0; work < kWorkCount; ++work) {
            GameObject& tool = Piece(arm, "Tool", kFigureHand, parts.tools[work]);
            tool.SetActive(false);
            poser.tools[work] = tool;
        }
    }
    // Poses the figure at once, so it does not stand with unturned limbs before its first
    // LateUpdate.
    poser.Apply(FigurePoser::PoseOf(animator.get()));
    return figure;
}

}  // namespace hexisle
