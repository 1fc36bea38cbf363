// The game scene's builder and its opening.
#include "content/game_scene.hpp"

#include <string>

#include "content/cameras.hpp"
#include "content/content_layers.hpp"
#include "content/guide_content.hpp"
#include "content/help_content.hpp"
#include "content/hex_prefab.hpp"
#include "content/interface_panels.hpp"
#include "content/interface_prefab.hpp"
#include "content/island_regions.hpp"
#include "content/island_tracks.hpp"
#include "content/kit_prefab.hpp"
#include "content/scene_assets.hpp"
#include "content/scene_managers.hpp"
#include "content/worker_prefab.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/sea_surface.hpp"
#include "platform/scene/world_system.hpp"
#include "units/active_ability_system.hpp"
#include "units/passive_system.hpp"
#include "world/character.hpp"
#include "world/hex_collision_layers.hpp"

namespace hexisle {
namespace {

constexpr std::string_view kGameSceneName = "Game";
constexpr std::string_view kSeaName = "Sea";
// The water laps at the tiles' sides, a little under their tops.
constexpr float kSeaLevel = kHexGroundHeight - 0.15f;

void AddSea(World& world) {
    GameObject& sea = world.CreateObject(std::string(kSeaName));
    sea.transform().SetPosition({0.f, kSeaLevel, 0.f});
    sea.AddComponent<SeaSurface>();
}

// Root order is hierarchy order: the composition root first and the island last, so the first
// lookup of each manager by class finds it before walking the many hexes.
void BuildGameScene(World& world, const SceneAssets& assets) {
    const IslandData& island = *assets.island;
    AddCompositionRoot(world, assets);
    ManagedParts parts;
    parts.worker = AddWorker(world, WorkerKit{island.worker, assets.sounds, assets.minedPieces},
                             kHexGroundHeight);
    parts.cameras = AddCameras(world, island.followCamera, parts.worker->transform());
    parts.interface = AddInterface(world, island);
    AddFloatingTextHolder(world, assets.floatingText);
    AddSea(world);
    AddSceneManagers(world, assets, parts);
    const InterfacePanels panels = AddInterfacePanels(world, island, parts);
    const HexKit kit =
        HexKit::ForIsland(island, assets.upgradeTables, assets.sounds.hexBought, assets.hexOpenFx);
    const IslandHexes hexes = AddIslandHexes(world, island, kit, assets.buildings.sites);
    AddIslandKits(world, island, hexes);
    AddStoreHex(world, island, panels);
    AddIslandTracks(world, island, assets.resources.container);
    if (GameObject* canvas = world.Find(std::string(kCanvasName)))
        AddHelpAndBackKey(*canvas, panels.storePanel);
    AddGuide(world, *parts.worker);
}

void StartAbilitySystems(World& world) {
    PassiveSystem::CreateInstance(world);
    ActiveAbilitySystem::CreateInstance(world);
}

// A game scene loaded in a frame wakes at the end of it and initializes its units at the start
// of the next; the systems must stand between the two.
class AbilitySystemsStart final : public WorldSystem {
  public:
    explicit AbilitySystemsStart(World& world) : WorldSystem(world) {}

    void EndOfFrame() override {
        if (started_ || !world().FindScene(kGameSceneIndex))
            return;
        started_ = true;
        StartAbilitySystems(world());
    }

  private:
    bool started_ = false;
};

}  // namespace

void RegisterGameScene(World& world, std::shared_ptr<const IslandData> island) {
    std::shared_ptr<const SceneAssets> assets = MakeSceneAssets(std::move(island));
    world.RegisterScene(kGameSceneIndex, std::string(kGameSceneName),
                        [assets](World& into, Scene&) { BuildGameScene(into, *assets); });
}

void PrepareGameWorld(World& world) {
    world.MakeCurrent();
    auto& physics = world.System<PhysicsWorld>();
    HexCollisionLayers::SetUp(physics.layers());
    ContentLayers::SetUp(physics.layers());
    physics.SetGroundHeight(kHexGroundHeight);
    world.System<CameraBrain>();
    world.System<AbilitySystemsStart>();
}

void OpenGameScene(World& world) {
    PrepareGameWorld(world);
    world.LoadSceneNow(kGameSceneIndex);
    StartAbilitySystems(world);
}

}  // namespace hexisle
