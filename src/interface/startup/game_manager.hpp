// GameManager: the start scene's loader; it brings the game scene in beside the start scene after
// a short wait and switches the start scene's camera and interface off once the load is done.
#pragma once

#include <memory>
#include <vector>

#include "platform/routines/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "platform/scene/scene.hpp"

namespace hexisle {

// Contract: the wait runs on game time from the manager's creation. A load that fails or never
// ends leaves the start scene's camera and interface on.
class GameManager : public Behaviour {
  public:
    static constexpr float kDefaultDelaySeconds = 1.f;
    static constexpr int kGameSceneBuildIndex = 1;

    // Designer-set.
    float DelayTime = kDefaultDelaySeconds;  // game time
    Ref<GameObject> cameraUI;
    Ref<GameObject> canvasUI;

    // The loads started, in order.
    std::vector<std::shared_ptr<SceneLoadOperation>> scenesLoading;

    // The last created manager.
    [[nodiscard]] static GameManager* instance() noexcept { return instance_.get(); }

    // Adds the game scene to the loaded ones; the start scene stays.
    void LoadGame();

    void Awake() override;

  private:
    static Ref<GameManager> instance_;

    Routine DelayFalse();
    Routine GetSceneLoadingProgress();
};

}  // namespace hexisle
