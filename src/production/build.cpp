// Build: the start of production when the hex's building is paid.
#include "production/build.hpp"

namespace hexisle {

void Build::PlayBuild() {
    // The generator ability hooks in here when it exists; other buildings have nothing to start.
}

}  // namespace hexisle
