// Consent answer: how headless runs get past the first run's consent window, with a tap on its
// accept button as a player would.
#pragma once

namespace hexisle {

class World;

// Taps the consent window's accept button when the window is on screen; true when the tap
// counted. Cheap enough for every frame: one lookup by scene path among the start scene's roots.
bool AcceptConsentIfShown(World& world);

}  // namespace hexisle
