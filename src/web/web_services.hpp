// The platform services a page brings to a world: addresses open in a new tab, haptics through
// the browser's vibration call where it has one.
#pragma once

namespace hexisle {

class World;

// The address opener keeps its checks (length, characters, allowed schemes); only an address
// that passed them reaches the browser.
void InstallWebServices(World& world);

}  // namespace hexisle
