// TabRes: one resource tab of the display, sliding in and out and pulsing to draw the eye.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "production/i_resource_tab.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class Image;
class Text;
class Transform;

// Contract: each call starts its tweens at once on game time and returns; nothing is queued
// and tweens already running on VisTransform are never stopped, so a sequence that ends by
// hiding the tab still hides it after a later Active.
class TabRes : public Behaviour, public IResourceTab {
  public:
    static constexpr float kShownX = 0.f;
    static constexpr float kHiddenX = 300.f;
    static constexpr float kPulseScale = 2.f;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kDefaultSlideSeconds = 0.5f;

    // Designer-set.
    ResourceType Type = ResourceType::Coin;
    Ref<Image> image_icon;
    Ref<Transform> VisTransform;  // the visible part, which slides and pulses
    Ref<hexisle::Text> Text;      // the count, written by the owners of the counts
    float TimeDeactive = kDefaultSlideSeconds;
    float TimeActive = kDefaultSlideSeconds;
    // Written only: true while the tab stands shown by Active, true while a flash runs.
    bool AbleToExit = true;
    bool showed = false;

    // Slides in and stays.
    void Active() override;
    // Pulses, then slides out and hides.
    void Exit() override;
    // Flashes once, whatever the count: slides in, pulses, slides out and hides.
    void ShowTab() override;

    [[nodiscard]] hexisle::Text* CountLabel() const override { return Text.get(); }

    void Start() override;

  private:
    [[nodiscard]] bool HasVisual() const;
};

}  // namespace hexisle
