// The game clock while an offer panel is open: stopped when it opens, going again when it closes.
#pragma once

namespace hexisle {

class Component;

void StopClockForOffer(Component& offer);
// Only an open panel closes: a bonus that runs out while another offer is open must not start
// the clock under that offer.
void CloseOffer(Component& offer);

}  // namespace hexisle
