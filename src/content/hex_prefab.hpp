// One hex of the island with every part of its tree: the unit and its abilities, the looks of
// each state, the price label, the four colliders sized from the cell size, the holders of its
// building and its site.
#pragma once

#include <memory>
#include <vector>

#include <string_view>

#include "content/island_data.hpp"
#include "content/upgrade_tables.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/model.hpp"
#include "platform/scene/prefab.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle {

class Hex;
class Transform;
class World;

// Shared by every hex of one island, so a hex's build only creates its own objects.
struct PlacedDecor {
    int q = 0;
    int r = 0;
    std::size_t model = 0;
    float angle = 0.f;  // degrees about y
};

struct HexKit {
    float cellSize = 1.f;
    HexColliderLayout layout;
    Mesh tile;
    Mesh saleMarker;
    AudioClip purchaseSound;
    Prefab openFx;
    const UpgradeTables* upgradeTables = nullptr;
    // Shared by every hex; none leaves the island bare.
    std::vector<std::shared_ptr<const Model>> decor;
    std::shared_ptr<const Model> boulder;
    // Placed by a designer: an island with a propRef list scatters none of its own.
    bool decorPlaced = false;
    std::vector<PlacedDecor> placedDecor;

    [[nodiscard]] static HexKit ForIsland(const IslandData& island, const UpgradeTables& tables,
                                          AudioClip purchaseSound, Prefab openFx);
};

// Names of the parts that scripted play and tests reach by scene path.
inline constexpr std::string_view kHexPriceName = "Price";
inline constexpr std::string_view kHexBuildName = "Build";

// The top of a revealed tile: the ground the worker walks on and buildings stand on.
inline constexpr float kHexGroundHeight = 0.6f;

// The parts start active, as a designer leaves them; the registry's start-up brings them into
// the hex's state. Throws std::invalid_argument for an upgrade table the island does not have.
Hex& AddHex(World& world, Transform& parent, const HexData& data, const HexKit& kit);

}  // namespace hexisle
