// HexTriggerEnterAbility: on a hex's neighbour trigger; every hex collider it touches runs the
// neighbour rules by which hexes become for sale.
#pragma once

#include <string_view>

#include "platform/scene/ref.hpp"
#include "units/ability.hpp"
#include "world/hex.hpp"

namespace hexisle {

class CheckStateAbility;

// Rules, for hex H (this one) and the hex N whose marked collider entered:
// - N is remembered among H's reported hexes (repeats and H itself included);
// - H Close: N exactly Open makes H ToBuy;
// - H Open or Construct: once the registry is initialized, N Close becomes ToBuy; earlier
//   contacts change nothing and are not replayed.
class HexTriggerEnterAbility : public Ability<Hex> {
  public:
    static constexpr std::string_view kOpensNeighbour =
        "HexManager Initialized and ChangeState Open";

    void OnTriggerEnter(Collider& other) override;

  protected:
    void Initialize() override;

  private:
    [[nodiscard]] CheckStateAbility* Machine();

    Ref<CheckStateAbility> _machine;  // of this hex, asked for only when a rule changes a state
};

}  // namespace hexisle
