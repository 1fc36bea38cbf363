// PopUpManager: the bonus offers' manager; here, the refund check that offers a new converter's
// or shop's price back once per (hex type, building type) pair and run.
#pragma once

#include <vector>

#include "interface/refund_opened.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class HexManager;
class PopUpRefund;

// Contract:
// - One manager is registered: a second one, made while the first lives, destroys its own
//   scene object at creation.
// - The first silent check (showPopUp false, at start-up) records the pairs already open and
//   arms the offers; checks that would show are ignored until then.
// - Each pair is recorded once per run and never saved. Several new pairs in one check set the
//   panel up once each, so the last one shows.
class PopUpManager : public Behaviour {
  public:
    // Designer-set.
    Ref<HexManager> hexManager;  // the registry's shared instance when unset
    Ref<PopUpRefund> popUpRefund;

    std::vector<refundOpened> opened;
    bool isActive = false;

    // The registered manager; before any registration, the first in the loaded scenes.
    [[nodiscard]] static PopUpManager* Instance();

    [[nodiscard]] bool CheckOpenedContains(const refundOpened& refund) const;
    void CheckShowRefund(bool showPopUp);

    void Awake() override;

  private:
    [[nodiscard]] HexManager* Registry() const;

    static Ref<PopUpManager> instance_;
};

}  // namespace hexisle
