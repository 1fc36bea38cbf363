// GameManager: the delayed load and the hand-over from the start scene.
#include "interface/startup/game_manager.hpp"

#include "platform/routines/wait.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

Ref<GameManager> GameManager::instance_;

void GameManager::Awake() {
    instance_ = this;
    StartRoutine(DelayFalse());
}

void GameManager::LoadGame() {
    scenesLoading.push_back(world().LoadSceneAdditive(kGameSceneBuildIndex));
    StartRoutine(GetSceneLoadingProgress());
}

Routine GameManager::DelayFalse() {
    co_await Wait::Seconds(DelayTime);
    LoadGame();
}

Routine GameManager::GetSceneLoadingProgress() {
    // By index: a load started meanwhile joins the walk.
    for (std::size_t next = 0; next < scenesLoading.size(); ++next) {
        while (!scenesLoading[next]->isDone)
            co_await Wait::Frame();
    }
    if (GameObject* camera = cameraUI.get())
        camera->SetActive(false);
    if (GameObject* canvas = canvasUI.get())
        canvas->SetActive(false);
}

}  // namespace hexisle
