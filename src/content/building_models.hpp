// The low-poly model of each building kind, told apart by silhouette and colour.
#pragma once

#include <memory>

#include "content/island_data.hpp"
#include "platform/render/model.hpp"

namespace hexisle {

// In cell units, standing on the ground at y = 0 and facing the camera at -z; a building of a
// kind the island adds without a model of its own gets a workshop or stall in its goods'
// colour. The same data gives the same model.
[[nodiscard]] std::shared_ptr<const Model> BuildingModel(const BuildingTemplateData& data);

}  // namespace hexisle
