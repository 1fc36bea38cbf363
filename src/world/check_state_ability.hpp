// CheckStateAbility: the hex state machine, the one place where a hex changes state; entering a
// state switches the hex's parts, plays its animation, raises the building when due, re-arms the
// neighbour trigger and saves the hex.
#pragma once

#include <span>

#include "platform/scene/game_object.hpp"
#include "platform/scene/ref.hpp"
#include "units/ability.hpp"
#include "world/hex.hpp"

namespace hexisle {

class HexCostText;
class Text;

// Contract:
// - ChangeState ignores hexes of type none entirely; for others it accepts any state from any
//   state, replays the entry of the current state when asked again, and always saves.
// - Every entry but Open re-arms the neighbour trigger at once; Open re-arms it when its jump
//   ends (ReturnToNormal), so the neighbour rules run again one physics step later.
// - Tweens of an earlier entry are never stopped by a later one.
class CheckStateAbility : public Ability<Hex> {
  public:
    // Designer-set parts of the hex's own tree.
    Ref<Text> _textCostUpgrade;
    Ref<GameObject> _hiddenVisual;
    Ref<GameObject> _openedVisual;
    Ref<GameObject> _visual;
    Ref<GameObject> _props;
    Ref<GameObject> _visualSale;  // also where the ToBuy and Open jumps land
    Ref<GameObject> _meshWall;
    Ref<GameObject> _colTrigger;     // purchase trigger
    Ref<GameObject> _colHexTrigger;  // neighbour trigger
    Ref<Transform> _buildTransform;  // holder of the building
    Ref<GameObject> _visualBuildEmpty;

    void ChangeState(HexState state);
    // Opens the Close hexes among those reported, once the registry is initialized.
    void OpenHexes();
    // The end of the Open jump.
    void ReturnToNormal();
    void ToggleHexTrigger();
    void CheckBuildEmpty();
    void CreateBuildEmpty();
    void CreateBuild();
    // A delivered building kit gives the hex its building type; the next state entry uses it.
    void ChangeBuild(BuildType kitBuildType);

    // Hexes reported by the neighbour trigger, in report order, repeats included.
    // Kept on the unit; none without one.
    [[nodiscard]] std::span<const Ref<Hex>> hexes() const noexcept;
    // The neighbour rules append here.
    void AddReportedHex(const Ref<Hex>& hex);
    [[nodiscard]] GameObject* buildEmpty() const noexcept { return _buildEmpty.get(); }

  protected:
    void Initialize() override;

  private:
    void ApplyEntryEffects(HexState state);
    void EnterHided();
    void EnterClose();
    void EnterToBuy();
    void EnterOpen();
    void EnterConstruct();
    void ShakeBuildHolder();
    void CheckRegionComplete();

    Ref<GameObject> _buildEmpty;
    Ref<HexCostText> _costHex;
};

}  // namespace hexisle
