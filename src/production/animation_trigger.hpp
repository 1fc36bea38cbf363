// AnimationTrigger: the work animation of the small worker figure at a generator, and the
// building's shake at each stroke of it.
#pragma once

#include <string_view>

#include "platform/animation/animation_event_receiver.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class Animator;
class BuildAnimation;

// Contract:
// - Before the first frame the figure's animator plays the state named for `anim`; an unknown
//   value plays nothing.
// - The stroke event of the figure's animations shakes `build`, as BuildAnimation() does.
class AnimationTrigger : public Behaviour, public AnimationEventReceiver {
  public:
    // The animation event the figure's work states raise at each stroke.
    static constexpr std::string_view kStrokeEvent = "BuildAnimation";

    // Designer-set.
    Ref<BuildAnimation> build;
    WorkerAnim anim = WorkerAnim::Farm;

    // Empty for a value outside the enumeration.
    [[nodiscard]] static std::string_view StateName(WorkerAnim anim) noexcept;

    [[nodiscard]] Animator* animator() const { return _animator.get(); }

    // The building's shake; the stroke event calls it.
    void ShakeBuild() const;

    void Awake() override;
    void Start() override;
    void OnAnimationEvent(Animator& animator, std::string_view eventName) override;

  private:
    Ref<Animator> _animator;
};

}  // namespace hexisle
