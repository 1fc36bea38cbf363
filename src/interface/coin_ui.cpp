// CoinUi: the flight and the return.
#include "interface/coin_ui.hpp"

#include "platform/core/random.hpp"
#include "platform/lifetime/template_instance_pool.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/ref.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "platform/tween/tweens.hpp"

namespace hexisle {

// Draws a flight time, tweens the coin to the target's position read once at the call, and returns
// the coin to the pool on completion.
void CoinUi::Move(const Transform& target) {
    const float seconds = Random::Shared().Range(kMinFlightSeconds, kMaxFlightSeconds);
    // The callback runs after this method has returned, so it holds a Ref and skips the return
    // once the coin is gone.
    const Ref<CoinUi> self(this);
    Tweens::Of(world()).Move(transform(), target.position(), seconds).OnComplete([self] {
        if (CoinUi* coin = self.get())
            coin->world().System<TemplateInstancePool>().Return(coin->gameObject());
    });
}

}  // namespace hexisle
