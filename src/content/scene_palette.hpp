// The colours that tell the island's parts apart on screen: tiles by state and hex type, rocks,
// buildings and sites by kind, pieces by resource type, the worker.
#pragma once

#include <array>
#include <cstddef>

#include "platform/core/color.hpp"
#include "world/hex_types.hpp"
#include "world/resource_type.hpp"

namespace hexisle::ScenePalette {

inline constexpr Color kHiddenTile{0.12f, 0.14f, 0.18f, 1.f};
inline constexpr Color kVeil{0.84f, 0.88f, 0.94f, 1.f};  // the cloud over locked regions
inline constexpr Color kRevealedTile{0.80f, 0.82f, 0.78f, 1.f};
inline constexpr Color kForSaleMarker{0.98f, 0.93f, 0.62f, 1.f};
inline constexpr Color kPriceLabel{0.15f, 0.12f, 0.05f, 1.f};
inline constexpr Color kWorker{0.95f, 0.33f, 0.18f, 1.f};
inline constexpr Color kWorkerFigure{0.95f, 0.60f, 0.45f, 1.f};
inline constexpr Color kPanel{0.08f, 0.40f, 0.14f, 1.f};  // buttons under white labels
inline constexpr Color kButtonLabel{1.f, 1.f, 1.f, 1.f};
inline constexpr Color kBoostFx{1.f, 0.85f, 0.2f, 0.6f};
// The inert hexes of the outer ring: dark ground under a paler boulder.
inline constexpr Color kRockGround{0.30f, 0.28f, 0.27f, 1.f};
inline constexpr Color kRockBoulder{0.52f, 0.50f, 0.47f, 1.f};

// Indexed by HexType number.
inline constexpr std::array<Color, 7> kGround{{
    {0.55f, 0.55f, 0.55f, 1.f},  // none
    {0.62f, 0.78f, 0.32f, 1.f},  // State_Farm
    {0.52f, 0.47f, 0.62f, 1.f},  // State_Mines
    {0.32f, 0.62f, 0.86f, 1.f},  // State_Seafood
    {0.88f, 0.74f, 0.24f, 1.f},  // State_Gold
    {0.22f, 0.52f, 0.27f, 1.f},  // State_Wood
    {0.34f, 0.28f, 0.24f, 1.f},  // State_Oil
}};

// Indexed by BuildType number.
inline constexpr std::array<Color, 4> kBuilding{{
    {0.70f, 0.70f, 0.70f, 1.f},  // none
    {0.82f, 0.46f, 0.26f, 1.f},  // Generator
    {0.44f, 0.54f, 0.82f, 1.f},  // Converter
    {0.82f, 0.36f, 0.62f, 1.f},  // Shop
}};

// Indexed by ResourceType number.
inline constexpr std::array<Color, kResourceTypeCount> kPiece{{
    {1.00f, 0.84f, 0.10f, 1.f},  // Coin
    {0.93f, 0.80f, 0.40f, 1.f},  // Wheat
    {0.80f, 0.55f, 0.30f, 1.f},  // Bread
    {0.45f, 0.70f, 0.90f, 1.f},  // Fish
    {0.90f, 0.50f, 0.50f, 1.f},  // Fish_Meat
    {0.60f, 0.90f, 0.95f, 1.f},  // Crystal
    {0.85f, 0.40f, 0.90f, 1.f},  // Jewelry
    {0.65f, 0.55f, 0.35f, 1.f},  // Gold_Ore
    {1.00f, 0.75f, 0.20f, 1.f},  // Gold_Ingot
    {0.55f, 0.35f, 0.20f, 1.f},  // Lumber
    {0.85f, 0.68f, 0.45f, 1.f},  // Plank
    {0.15f, 0.15f, 0.15f, 1.f},  // Oil
    {0.70f, 0.85f, 0.70f, 1.f},  // Gas
}};

template <std::size_t N, class Kind>
[[nodiscard]] constexpr Color Pick(const std::array<Color, N>& colors, Kind kind) noexcept {
    const auto index = static_cast<std::size_t>(kind);
    return index < N ? colors[index] : colors[0];
}

[[nodiscard]] constexpr Color GroundColor(HexType type) noexcept {
    return Pick(kGround, type);
}
[[nodiscard]] constexpr Color BuildingColor(BuildType type) noexcept {
    return Pick(kBuilding, type);
}
// A site is its building's colour washed out towards white.
[[nodiscard]] constexpr Color SiteColor(BuildType type) noexcept {
    const Color building = BuildingColor(type);
    return {0.5f * (building.x + 1.f), 0.5f * (building.y + 1.f), 0.5f * (building.z + 1.f), 1.f};
}
[[nodiscard]] constexpr Color PieceColor(ResourceType type) noexcept {
    return Pick(kPiece, type);
}

}  // namespace hexisle::ScenePalette
