// RailShowing: each rail piece's renderer follows the hexes at its two ends.
#include "content/rail_showing.hpp"

#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "world/hex.hpp"

namespace hexisle {
namespace {

// Draws each rail piece only while the hexes at both its ends are set and not Hided. The state is
// worked out afresh on each call, so a piece also disappears again if one of its hexes does.
[[nodiscard]] bool Revealed(const Ref<Hex>& hex) {
    return hex && hex->hexState != HexState::Hided;
}

}  // namespace

void RailShowing::ShowRevealedPieces() {
    // Stops at the shorter list, so a piece without an end cell keeps its renderer as it is.
    for (std::size_t k = 0; k < pieces.size() && k + 1 < cells.size(); ++k) {
        GameObject* piece = pieces[k].get();
        MeshRenderer* renderer = piece ? piece->GetComponent<MeshRenderer>() : nullptr;
        if (!renderer)
            continue;
        const bool shown = Revealed(cells[k]) && Revealed(cells[k + 1]);
        if (renderer->enabled() != shown)
            renderer->SetEnabled(shown);
    }
}

}  // namespace hexisle
