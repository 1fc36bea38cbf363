// Building and rebuilding the preview's game scene.
#include "editor_view/preview_world.hpp"

#include <string>
#include <utility>

#include "content/game_scene.hpp"
#include "content/guide_content.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"

namespace hexisle {
namespace {

constexpr float kFrameSeconds = 1.f / 60.f;
// The hex registry brings every hex into its state over its first four frames.
constexpr int kStartUpFrames = 5;

// The price tags over the hexes are world canvases and stay; the screens the game lays over the
// island go, and so does the guide's marker, which would point the designer at the store.
void LeaveTheIslandOnly(World& world) {
    for (Canvas* canvas : world.FindObjectsOfType<Canvas>(true))
        if (canvas->renderMode() != CanvasRenderMode::WorldSpace && canvas->isRootCanvas())
            canvas->SetEnabled(false);
    if (GameObject* guide = world.Find(std::string(kGuideName)))
        guide->SetActive(false);
}

}  // namespace

PreviewWorld::PreviewWorld(const std::filesystem::path& storeFile)
    : world_(std::make_unique<World>()) {
    world_->MakeCurrent();
    world_->System<SettingsSystem>().Replace(SettingsStore::Open(storeFile));
}

void PreviewWorld::Show(std::shared_ptr<const IslandData> island, PreviewView view) {
    World& world = *world_;
    world.MakeCurrent();
    SettingsStore& store = world.System<SettingsSystem>().store();
    store.DeleteAll();
    store.Save();
    const bool first = island_ == nullptr;
    island_ = std::move(island);
    if (first) {
        RegisterGameScene(world, island_);
        OpenGameScene(world);
    } else {
        if (Scene* shown = world.FindScene(kGameSceneIndex))
            world.UnloadScene(*shown);
        RegisterGameScene(world, island_);
        world.LoadSceneNow(kGameSceneIndex);
    }
    const bool game = view == PreviewView::Game;
    if (!game)
        LeaveTheIslandOnly(world);
    world.System<EventSystem>().SetRouting(game);
    world.clock().SetTimeScale(1.f);
    for (int i = 0; i < kStartUpFrames; ++i)
        world.Step(kFrameSeconds);
    world.clock().SetTimeScale(0.f);
}

}  // namespace hexisle
