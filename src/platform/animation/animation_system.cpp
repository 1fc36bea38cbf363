// The per-frame walk over the enabled animators.
#include "platform/animation/animation_system.hpp"

#include <algorithm>

#include "platform/animation/animator.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

// Keeps the list of enabled animators and advances each one per frame by game time or real time,
// as its mode asks. Animators join and leave through their enable and disable handlers, which an
// event may trigger in the middle of a step. The list therefore only grows or gets null entries
// while stepping_ is set, and is compacted afterwards.
void AnimationSystem::Add(Animator& animator) {
    animators_.emplace_back(animator);
}

void AnimationSystem::Remove(const Animator& animator) noexcept {
    for (Ref<Animator>& entry : animators_) {
        if (entry.id() == animator.id()) {
            entry = nullptr;
            hasGaps_ = true;
        }
    }
    // Erasing during a step would shift later entries under the loop's index and skip an animator;
    // AfterUpdate compacts instead.
    if (!stepping_)
        std::erase_if(animators_, [](const Ref<Animator>& entry) { return entry.IsMissing(); });
}

std::size_t AnimationSystem::animatorCount() const noexcept {
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(),
                      [](const Ref<Animator>& a) { return !a.IsMissing(); }));
}

void AnimationSystem::AfterUpdate() {
    const Clock& clock = world().clock();
    stepping_ = true;
    // Animators enabled by an event of this step start moving next frame.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up by index each time, because Add may reallocate the vector during a step.
        Animator* animator = animators_[i].get();
        if (!animator) {
            hasGaps_ = true;
            continue;
        }
        const float seconds = animator->updateMode() == AnimatorUpdateMode::RealTime
                                  ? clock.unscaledDeltaTime()
                                  : clock.deltaTime();
        world().RunHook(*animator, [&] { animator->Advance(seconds); });
    }
    stepping_ = false;
    if (hasGaps_) {
        std::erase_if(animators_, [](const Ref<Animator>& entry) { return entry.IsMissing(); });
        hasGaps_ = false;
    }
}

}  // namespace hexisle
