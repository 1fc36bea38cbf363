// Build: the start of production when the hex's building is paid.
#include "production/build.hpp"

#include "production/auto_mining.hpp"

namespace hexisle {

void Build::PlayBuild() {
    // Other buildings have nothing to start.
    if (AutoMining* mining = GetAbility<AutoMining>())
        mining->StartMiningResource();
}

}  // namespace hexisle
