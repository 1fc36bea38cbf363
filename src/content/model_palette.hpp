// The material colours the code-built models share: woods, walls, roofs, stone, plants.
#pragma once

#include "platform/core/color.hpp"

namespace hexisle::ModelPalette {

// Gives the code-built models one set of named colours, so that gold, say, looks the same on the
// crown as on the coin. The values are compile-time constants, and changing one recolours each
// model that names it. All are opaque; a builder that wants a lighter or darker tone scales a
// colour itself.
inline constexpr Color kWood{0.42f, 0.24f, 0.11f, 1.f};
inline constexpr Color kDarkWood{0.24f, 0.13f, 0.06f, 1.f};
inline constexpr Color kPaleWood{0.72f, 0.52f, 0.30f, 1.f};
inline constexpr Color kPlaster{0.88f, 0.82f, 0.70f, 1.f};
inline constexpr Color kRedRoof{0.72f, 0.18f, 0.12f, 1.f};
inline constexpr Color kBlueRoof{0.16f, 0.34f, 0.62f, 1.f};
inline constexpr Color kSlate{0.28f, 0.30f, 0.36f, 1.f};
inline constexpr Color kBrick{0.60f, 0.28f, 0.18f, 1.f};
inline constexpr Color kStone{0.50f, 0.50f, 0.52f, 1.f};
inline constexpr Color kDarkStone{0.30f, 0.30f, 0.33f, 1.f};
// Nearly black, so that a plain box reads as an opening: the store's front has a panel of this
// colour, not a hole in the wall.
inline constexpr Color kShadowHole{0.04f, 0.03f, 0.03f, 1.f};
inline constexpr Color kSoil{0.36f, 0.22f, 0.11f, 1.f};
inline constexpr Color kWheat{0.95f, 0.76f, 0.22f, 1.f};
inline constexpr Color kLeaf{0.20f, 0.55f, 0.20f, 1.f};
inline constexpr Color kDarkLeaf{0.12f, 0.40f, 0.18f, 1.f};
inline constexpr Color kGrass{0.42f, 0.72f, 0.25f, 1.f};
inline constexpr Color kSteel{0.62f, 0.65f, 0.70f, 1.f};
inline constexpr Color kBlackSteel{0.10f, 0.10f, 0.12f, 1.f};
inline constexpr Color kSmoke{0.80f, 0.80f, 0.82f, 1.f};
inline constexpr Color kCloth{0.95f, 0.95f, 0.92f, 1.f};
inline constexpr Color kSkin{0.96f, 0.72f, 0.55f, 1.f};
inline constexpr Color kGold{1.00f, 0.78f, 0.18f, 1.f};
inline constexpr Color kCoinRim{0.80f, 0.52f, 0.08f, 1.f};

}  // namespace hexisle::ModelPalette
