// MakeSceneAssets: records and templates from the island's data.
#include "content/scene_assets.hpp"

#include <stdexcept>

#include "content/scene_effects.hpp"

namespace hexisle {
namespace {

// Turns the island's data into the records and templates that loads of the scene share.
// MakeSceneAssets checks its input, then fills the struct in order of need: the sounds, the
// resource pieces that take them, the buildings that take both, and later the mined pieces, which
// are looked up among the resource templates.
constexpr std::size_t kHexTypeCount = 7;

// A hex kind's mined piece is what its first generator produces.
std::vector<Prefab> MinedPieces(const IslandData& island, const ResourceTemplates& resources) {
    // The extra slot, index 7, is for the coin piece set at the end.
    std::vector<Prefab> pieces(kHexTypeCount + 1);
    for (const BuildingTemplateData& building : island.buildings) {
        const auto hexType = static_cast<std::size_t>(building.hexType);
        // A generator whose product has no template leaves the slot empty, so a later one of the
        // same hex kind can still fill it.
        if (building.buildType != BuildType::Generator || hexType >= kHexTypeCount ||
            !pieces[hexType].IsEmpty())
            continue;
        pieces[hexType] = resources.byType[static_cast<std::size_t>(IndexOf(building.produces))];
    }
    pieces.back() = resources.byType[static_cast<std::size_t>(IndexOf(ResourceType::Coin))];
    return pieces;
}

}  // namespace

std::shared_ptr<const SceneAssets> MakeSceneAssets(std::shared_ptr<const IslandData> island) {
    if (!island)
        throw std::invalid_argument("No island for the game scene");
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(island->cellSize > 0.f))
        throw std::invalid_argument("Cell size must be positive: " + island->source);
    auto assets = std::make_shared<SceneAssets>();
    assets->sounds = MakeSceneSounds();
    assets->upgradeTables = MakeUpgradeTables(*island);
    assets->resources = MakeResourceTemplates(*island, assets->sounds);
    assets->buildings = MakeBuildingTemplates(*island, assets->resources, assets->sounds);
    assets->floatingText = FloatingTextTemplate();
    assets->hexOpenFx = HexOpenFxTemplate(island->cellSize);
    assets->minedPieces = MinedPieces(*island, assets->resources);
    // Moved last, because the steps above still read through this pointer.
    assets->island = std::move(island);
    return assets;
}

}  // namespace hexisle
