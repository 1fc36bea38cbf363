// Implemented by components that react to the named moments of their object's animations.
#pragma once

#include <string_view>

namespace hexisle {

class Animator;

// Every component on the Animator's object that implements this hears each event, in
// component order, right after the animation step that passed it.
class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(Animator& animator, std::string_view eventName) = 0;
};

}  // namespace hexisle
