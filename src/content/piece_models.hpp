// The low-poly model of each resource piece: a sheaf, a loaf, a fish, a log, a barrel and so on.
#pragma once

#include <memory>

#include "platform/render/model.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

// About one across, centred on the origin where the piece's collider is; in `color`, the
// piece's colour, with details in colours of their own. The coin is CoinModel; a kind without
// a shape of its own is a cut gem.
[[nodiscard]] std::shared_ptr<const Model> PieceModel(ResourceType type, Color color);

}  // namespace hexisle
