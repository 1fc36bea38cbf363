// CameraManager: the camera flight that shows a region while it opens, switching between the
// main virtual camera and the region camera.
#pragma once

#include <string_view>

#include "frame/singleton.hpp"
#include "platform/routines/routine.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class States;
class Transform;
class VirtualCamera;

// Contract: a flight places the region camera, switches to it, opens the region after
// _cameraTimePlay seconds and switches back _cameraTimeDelay seconds later, all on game time.
// Flights may overlap: the last placement wins and each one switches back on its own. The
// blend itself is the camera brain's; the flight only chooses the active camera.
class CameraManager : public Singleton<CameraManager> {
  public:
    static constexpr std::string_view kClassName = "CameraManager";
    static constexpr float kDefaultDistance = 15.f;
    static constexpr float kDefaultTimePlay = 1.5f;
    static constexpr float kDefaultTimeDelay = 2.f;

    // Designer-set.
    Ref<VirtualCamera> _mainVirtualCamera;
    Ref<VirtualCamera> _stateVirtualCamera;
    float _distance = kDefaultDistance;
    float _cameraTimePlay = kDefaultTimePlay;
    float _cameraTimeDelay = kDefaultTimeDelay;

    // Without a camera point the region camera stays where it stands.
    void PlayCameraAnimationOpen(States& state, const Transform* hexTransform);
    // Backs the region camera away from `target` along its own forward; its angle is the
    // scene's.
    void UpdateStateCameraPosition(const Transform& target);
    void PlayStateCamera();
    void PlayMainCamera();

  private:
    Routine CameraAnimationOpen(Ref<States> state);
    static void SetCameraActive(const Ref<VirtualCamera>& camera, bool active);
};

}  // namespace hexisle
