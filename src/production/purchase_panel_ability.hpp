// PurchasePanelAbility: what a building's two sellers share: the panel with its button and price,
// the price paid in coins, the cash sound and the short level-up effect.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/ref.hpp"
#include "platform/services/signal.hpp"
#include "platform/ui/button.hpp"
#include "units/ability.hpp"
#include "world/build.hpp"

namespace hexisle {

class AudioSource;
class GameObject;
class Hex;
class Text;

class PurchasePanelAbility : public Ability<Build> {
  public:
    static constexpr std::string_view kLevelLog = "LevelBuild: ";
    static constexpr float kLvlUpFxSeconds = 2.f;

    // Designer-set.
    HexState hexStateCondition = HexState::Open;
    std::int32_t cost = 0;
    Ref<Button> upButton;
    Ref<Text> textCost;  // may be absent
    Ref<GameObject> LvlUpFx;
    Ref<GameObject> visualUI;
    Ref<AudioSource> sound_cash;

    virtual void Check() = 0;
    virtual void ClickBuy() = 0;
    // Hides the level-up effect.
    void SetOff();

  protected:
    // The button and the balance both drive the panel from initialization on.
    void ListenToButtonAndBalance();
    void Dispose() override;

    [[nodiscard]] Hex* hex() const;
    [[nodiscard]] bool CanAfford() const;
    // Takes the price (raising the balance's change event), plays the cash sound and shows the
    // level-up effect for its two seconds.
    void Pay();
    void LogLevel(std::int32_t level) const;
    void ShowCost() const;
    void ShowPanel(bool shown) const;

  private:
    ScopedConnection _softChanged;
    ListenerId _clickListener{};
};

}  // namespace hexisle
