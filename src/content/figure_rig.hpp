// FigureRig: the figure as part objects, posed each frame from its animator's state.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "content/figure_models.hpp"
#include "content/figure_pose.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Animator;
class GameObject;
class Transform;

// Poses the parts after the animation step. The top layer with weight plays over the ones
// below it, so the worker's mining layer shows its work while the worker stands at a hex.
class FigurePoser : public Behaviour {
  public:
    Ref<Animator> animator;
    Ref<Transform> torso;
    std::array<Ref<Transform>, 2> arms;  // right (+x), left
    std::array<Ref<Transform>, 2> legs;
    std::array<Ref<GameObject>, kWorkCount> tools;  // by WorkerAnim, held in the right hand

    // The pose the animator's current state gives; standing idle without an animator.
    [[nodiscard]] static FigurePose PoseOf(const Animator* animator);

    void Apply(const FigurePose& pose);
    void LateUpdate() override;

  private:
    std::optional<std::optional<WorkerAnim>> shownTool_;
};

// Under `parent`, an object named `name` with the parts and a poser led by `animator`.
GameObject& AddFigure(GameObject& parent, std::string_view name, const FigureParts& parts,
                      Ref<Animator> animator);

}  // namespace hexisle
