// The platform services a desktop window brings to a world: addresses open in the system's
// opener.
#pragma once

namespace hexisle {

class World;

// Gives the world's address opener the real launcher: `xdg-open` started from an argument
// vector, never through a shell. Headless and offscreen runs keep the recording launcher.
void InstallDesktopServices(World& world);

}  // namespace hexisle
