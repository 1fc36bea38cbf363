// BuyBuildAbility: sells the building on its opened site with a button on the site.
#pragma once

#include "production/purchase_panel_ability.hpp"

namespace hexisle {

// Contract: with hexStateCondition Open the price is the hex's costBuildPurchase, refreshed on
// every change of the balance; a click with too few coins does nothing. Buying raises the
// building (the hex enters Construct) and hides the panel for good.
class BuyBuildAbility : public PurchasePanelAbility {
  public:
    void Check() override;
    // The panel shows exactly while the hex is in hexStateCondition.
    void CheckVisual();
    void ClickBuy() override;

  protected:
    void Initialize() override;
};

}  // namespace hexisle
