// TrackOpening: enabling the track once its end buildings stand.
#include "content/track_opening.hpp"

#include "production/tracks.hpp"
#include "world/hex.hpp"

namespace hexisle {
namespace {

[[nodiscard]] bool HasBuilding(const Ref<Hex>& hex) {
    return hex && hex->build;
}

}  // namespace

void TrackOpening::Update() {
    Tracks* held = track.get();
    if (!held) {
        SetEnabled(false);
        return;
    }
    if (!HasBuilding(held->start) || !HasBuilding(held->finish))
        return;
    held->SetEnabled(true);
    SetEnabled(false);
}

}  // namespace hexisle
