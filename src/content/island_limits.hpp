// The ranges every number of an island file must lie in. The loader refuses a file beyond them
// with the usual message, so the scene builder never meets a size, time or count it cannot build.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hexisle::island_limits {

// Memory and start-up time grow with every hex; a designer's island has a few hundred.
inline constexpr std::size_t kMaxHexes = 100000;
// A hex cell's size in metres, in [kMinCellSize, kMaxCellSize]: meshes, colliders and the camera
// are built from it.
inline constexpr float kMinCellSize = 0.01f;
inline constexpr float kMaxCellSize = 100.f;
// Any time in seconds (purchase, production, transfer, offers): at most a day.
inline constexpr float kMaxSeconds = 86400.f;
// Walking speed and camera smoothing, per second.
inline constexpr float kMaxRate = 1000.f;
// Shape sizes and camera distances in metres.
inline constexpr float kMaxLength = 10000.f;
// Coordinates of points (camera points, the worker's start) in metres: beyond every island.
inline constexpr float kMaxExtent = 1.0e7f;
// Counts of things the game makes or carries one by one: pooled copies made at start, pieces in
// a backpack or on a car, a converter's ratio.
inline constexpr std::int32_t kMaxCount = 10000;

}  // namespace hexisle::island_limits
