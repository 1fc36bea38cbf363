// The little people of the island: the worker and the helpers who stand at buildings.
#pragma once

#include <memory>

#include "platform/render/model.hpp"

namespace hexisle {

// About this tall in world units at scale one, standing on y = 0 and facing +z.
inline constexpr float kFigureModelHeight = 1.2f;

// Head, body, arms and legs; the shirt tells the player's worker from the helpers.
[[nodiscard]] std::shared_ptr<const Model> FigureModel(Color shirt);

}  // namespace hexisle
