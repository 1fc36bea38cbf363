// The managers and their designer-set values.
#include "content/scene_managers.hpp"

#include <string>

#include "frame/pausable_routine_manager.hpp"
#include "frame/pool_manager.hpp"
#include "frame/save_manager.hpp"
#include "frame/setup_managers.hpp"
#include "interface/pop_up_manager.hpp"
#include "interface/sound_manager.hpp"
#include "interface/ui_manager.hpp"
#include "interface/vibrator_script.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "production/resources_manager.hpp"
#include "worker/player_config.hpp"
#include "world/build_manager.hpp"
#include "world/camera_manager.hpp"
#include "world/character.hpp"
#include "world/save_hexes.hpp"

namespace hexisle {
namespace {

// Far below the island, so the pool's first fill touches nothing.
constexpr glm::vec3 kPoolFillPoint{0.f, -100.f, 0.f};
constexpr std::string_view kPoolFillPointName = "PoolFillPoint";
constexpr std::string_view kPopUpManagerName = "PopUpManager";
constexpr std::string_view kSeaName = "Sea";

// Makes a root object named after the manager's kClassName and returns the component, so that
// callers can set its values straight away.
template <class Manager>
Manager& AddManager(World& world) {
    return world.CreateObject(std::string(Manager::kClassName)).template AddComponent<Manager>();
}

}  // namespace

// SetupManagers goes first and the order of creation is the hierarchy order, so new managers
// belong below it. The values come from the shared assets alone; anything that needs a part of the
// scene goes to AddSceneManagers.
void AddCompositionRoot(World& world, const SceneAssets& assets) {
    world.CreateObject(std::string(SetupManagers::kClassName)).AddComponent<SetupManagers>();
    AddManager<PausableRoutineManager>(world);
    auto& pool = AddManager<PoolManager>(world);
    pool.groupObjects = assets.resources.poolGroups;
    GameObject& fillPoint = world.CreateObject(std::string(kPoolFillPointName));
    fillPoint.transform().SetPosition(kPoolFillPoint);
    // The pool refers to this object's transform, so the fill point has to stay in the scene as an
    // object of its own.
    pool.tempPoint = fillPoint.transform();
    AddManager<SaveManager>(world);
    AddManager<SaveHexes>(world);
    AddManager<BuildManager>(world).container = assets.buildings.builds;
    auto& coins = AddManager<ResourcesManager>(world);
    coins._startSoft = assets.island->startCoins;
    // The pieces are in the order of the island's data, not by type number, and may hold several
    // of one type.
    coins.Allreses = assets.resources.pieces;
}

void AddSceneManagers(World& world, const SceneAssets& assets, const ManagedParts& parts) {
    auto& display = AddManager<UIManager>(world);
    display.Tabs_Res = parts.interface.tabs;
    display.Text_SoftResource = parts.interface.coinLabel;

    auto& config = AddManager<PlayerConfig>(world);
    config.Player = parts.worker;
    config.speed = assets.island->worker.speed;
    config.MaxCountResInventory = assets.island->worker.MaxCountResInventory;

    // Built by hand instead of through AddManager because the object itself is needed: both audio
    // sources sit beside the manager on it, with the money sounds on a source of their own.
    GameObject& sounds = world.CreateObject(std::string(SoundManager::kClassName));
    auto& player = sounds.AddComponent<SoundManager>();
    player._audioSource = sounds.AddComponent<AudioSource>();
    player._audioSource_money = sounds.AddComponent<AudioSource>();

    // Plays on waking, under everything, for as long as the island stands.
    auto& sea = world.CreateObject(std::string(kSeaName)).AddComponent<AudioSource>();
    sea.SetClip(assets.sounds.sea);
    sea.SetLoop(true);

    auto& haptics = AddManager<VibratorScript>(world);
    haptics.ButtonHapImg = parts.interface.hapticsImage;
    // An interface without a haptics button is accepted; the manager then exists but nothing here
    // switches it.
    if (Button* button = parts.interface.hapticsButton.get())
        button->AddListener([manager = Ref<VibratorScript>(haptics)] {
            if (VibratorScript* live = manager.get())
                live->SwitchHaptics();
        });

    // Takes its object name from a constant here, where AddManager would read kClassName from the
    // type.
    world.CreateObject(std::string(kPopUpManagerName)).AddComponent<PopUpManager>();

    auto& flights = AddManager<CameraManager>(world);
    // The main camera is the one that follows, and the state camera is the one for regions;
    // swapping the two would still compile.
    flights._mainVirtualCamera = parts.cameras.follow;
    flights._stateVirtualCamera = parts.cameras.region;
}

}  // namespace hexisle
