// The work animation of the worker figure at a generator: its animator, the state for the
// building's kind, and the breathing and shaking of the building it works at.
#pragma once

#include "world/hex_types.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class GameObject;
class Transform;

// The work a generator of this kind shows; an inert kind farms.
[[nodiscard]] WorkerAnim WorkFor(HexType kind) noexcept;

// Onto the figure: an animator with one work state per kind, each stroke shaking `building`,
// which breathes from its creation on.
void AddWorkerFigureAnimation(GameObject& figure, HexType kind, Transform& building);

}  // namespace hexisle
