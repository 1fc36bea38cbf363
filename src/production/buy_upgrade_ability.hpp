// BuyUpgradeAbility: sells the building's upgrade levels at its upgrade point while the worker
// stands there.
#pragma once

#include "platform/routines/routine.hpp"
#include "platform/scene/ref.hpp"
#include "production/purchase_panel_ability.hpp"

namespace hexisle {

class Collider;
class MeshFilter;

// Contract:
// - The price of level L + 1 is costPurchase of table entry L + 1; the upgrade point shows
//   meshUpgradePoint of entry L. Both follow each bought level at once.
// - The panel shows while the worker is in the upgrade volume and the hex is in
//   hexStateCondition; the price is refreshed every second and after each balance change.
// - At the top level the panel hides and stays hidden, and clicks do nothing.
class BuyUpgradeAbility : public PurchasePanelAbility {
  public:
    static constexpr float kRefreshSeconds = 1.f;

    // Designer-set.
    Ref<MeshFilter> meshFilterUpgradePoint;

    void Check() override;
    void UpdateUpgradePoint();
    void ClickBuy() override;

    // Relayed from the building's UIPlayerTrigger.
    void ColliderEnter(Collider& other);
    void ColliderExit(Collider& other);

    [[nodiscard]] bool IsRefreshing() const noexcept { return !routine_enter.IsNone(); }

  protected:
    void Initialize() override;
    void Dispose() override;

  private:
    Routine UpdateCheck();
    [[nodiscard]] bool IsAtTop() const;

    RoutineHandle routine_enter;  // kept from entering to leaving, even once the routine ends
    ScopedConnection _entered;
    ScopedConnection _left;
};

}  // namespace hexisle
