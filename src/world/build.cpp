// Build: the start of production when the hex's building is paid.
#include "world/build.hpp"

#include "world/i_production.hpp"

namespace hexisle {

void Build::PlayBuild() {
    // Other buildings have nothing to start.
    if (IProduction* mining = GetAbility<IProduction>())
        mining->StartMiningResource();
}

}  // namespace hexisle
