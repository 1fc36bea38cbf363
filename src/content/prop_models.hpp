// The low-poly models of the island's things that are not buildings or goods.
#pragma once

#include <memory>

#include "platform/render/model.hpp"

namespace hexisle {

// In cell units, standing on y = 0 with the front towards -z, unless said otherwise.

// A little shop with a coin sign, kept to one side of its hex for the track through it.
[[nodiscard]] std::shared_ptr<const Model> StoreModel();

// A straight piece of track along z, centred on the origin: two rails on sleepers. In world
// units, `length` long, so that the pieces' children keep the world's scale.
[[nodiscard]] std::shared_ptr<const Model> RailModel(float length, float cellSize);

// A small wagon running along z: chassis, four wheels and an open tub for the load.
[[nodiscard]] std::shared_ptr<const Model> CarModel();
// Where the car's load sits, and its size, so that it fills the tub.
inline constexpr glm::vec3 kCarLoadAt{0.f, 0.24f, 0.f};
inline constexpr glm::vec3 kCarLoadSize{0.22f, 0.1f, 0.34f};

// A slatted crate of `side` with a lid in `lid`, the colour of the building packed inside.
[[nodiscard]] std::shared_ptr<const Model> CrateModel(float side, Color lid);

// A building site over `pad`, the designer's plot shape in world units: the plot in `plot`,
// staked out with a rope, and a signboard in `sign`, the colour of the building to come.
[[nodiscard]] std::shared_ptr<const Model> SiteModel(const Mesh& pad, Color plot, Color sign);

// A cluster of faceted stones for the inert hexes of the outer ring.
[[nodiscard]] std::shared_ptr<const Model> BoulderModel(Color stone);

// A flat arrow pointing down, about its middle and leaning back to face the camera: the guide's
// bouncing marker.
[[nodiscard]] std::shared_ptr<const Model> ArrowModel(Color color);

// Of diameter one about the origin, its faces towards -z and +z: a gold disc with a raised rim
// and a hexagon embossed on each face.
[[nodiscard]] std::shared_ptr<const Model> CoinModel();

}  // namespace hexisle
