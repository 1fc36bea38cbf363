// The desktop's platform services.
#include "desktop/desktop_services.hpp"

#include <memory>

#include "platform/scene/world.hpp"
#include "platform/services/spawn_process_launcher.hpp"
#include "platform/services/url_opener.hpp"

namespace hexisle {

// Passes the world's UrlOpener a newly made SpawnProcessLauncher to own, in place of the launcher
// it held before.
void InstallDesktopServices(World& world) {
    world.System<UrlOpener>().SetLauncher(std::make_unique<SpawnProcessLauncher>());
}

}  // namespace hexisle
