// TabRes: the slide and pulse sequences of a resource tab.
#include "interface/tab_res.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "platform/tween/tweens.hpp"

namespace hexisle {

// Tweens the visible part of the tab and switches the tab's object on and off around that motion.
// Exit and ShowTab chain their tweens into a sequence whose completion hides the object, whereas
// Active starts a single slide with no completion step. When VisTransform is unset there is
// nothing to animate, so the final state is applied immediately.
bool TabRes::HasVisual() const {
    return static_cast<bool>(VisTransform);
}

void TabRes::Start() {
    AbleToExit = true;
}

void TabRes::Active() {
    if (HasVisual())
        Tweens::Of(world()).LocalMoveX(*VisTransform, kShownX, TimeActive);
    gameObject().SetActive(true);
    AbleToExit = true;
}

void TabRes::Exit() {
    AbleToExit = false;
    if (!HasVisual()) {
        gameObject().SetActive(false);
        return;
    }
    const Tweens tweens = Tweens::Of(world());
    Transform& visual = *VisTransform;
    // The sequence completes after this call has returned, so its callback holds a Ref and tests
    // it instead of relying on the tab still being there.
    const Ref<TabRes> self(this);
    tweens.Sequence(*this)
        .Append(tweens.Scale(visual, kPulseScale, kPulseSeconds))
        .Append(tweens.Scale(visual, 1.f, kPulseSeconds))
        .Append(tweens.LocalMoveX(visual, kHiddenX, TimeDeactive))
        .OnComplete([self] {
            if (TabRes* tab = self.get())
                tab->gameObject().SetActive(false);
        });
}

void TabRes::ShowTab() {
    gameObject().SetActive(true);
    showed = true;
    const Ref<TabRes> self(this);
    auto finish = [self] {
        if (TabRes* tab = self.get()) {
            tab->AbleToExit = false;
            tab->showed = false;
            tab->gameObject().SetActive(false);
        }
    };
    if (!HasVisual()) {
        finish();
        return;
    }
    const Tweens tweens = Tweens::Of(world());
    Transform& visual = *VisTransform;
    // The four steps run one after another; with the default times a flash takes 0.5 + 0.5 + 0.5 +
    // 0.5 = 2 seconds of game time.
    tweens.Sequence(*this)
        .Append(tweens.LocalMoveX(visual, kShownX, TimeActive))
        .Append(tweens.Scale(visual, kPulseScale, kPulseSeconds))
        .Append(tweens.Scale(visual, 1.f, kPulseSeconds))
        .Append(tweens.LocalMoveX(visual, kHiddenX, TimeDeactive))
        .OnComplete(finish);
}

}  // namespace hexisle
