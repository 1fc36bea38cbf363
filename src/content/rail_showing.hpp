// RailShowing: keeps a track's rail pieces out of sight while a hex under them is still hidden,
// so the rails come up with their regions instead of floating over the sea of hidden tiles.
#pragma once

#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class GameObject;
class Hex;

// Piece k lies from cells[k] to cells[k + 1] and is drawn exactly while neither is Hided. Only
// the pieces' renderers change: the track still reads its path from the pieces.
class RailShowing : public Behaviour {
  public:
    std::vector<Ref<GameObject>> pieces;
    std::vector<Ref<Hex>> cells;  // the track's hexes in path order, one more than the pieces

    void Awake() override { ShowRevealedPieces(); }
    void Update() override { ShowRevealedPieces(); }

  private:
    void ShowRevealedPieces();
};

}  // namespace hexisle
