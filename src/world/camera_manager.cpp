// CameraManager: placing the region camera and the timed flight.
#include "world/camera_manager.hpp"

#include "platform/camera/virtual_camera.hpp"
#include "platform/routines/wait.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/transform.hpp"
#include "world/states.hpp"

namespace hexisle {

// Moves the region camera first, then starts a routine that switches cameras, opens the region and
// switches back. The routine runs on after this call returns, so the region is not yet open when
// the caller continues.
void CameraManager::PlayCameraAnimationOpen(States& state, const Transform* hexTransform) {
    if (hexTransform)
        UpdateStateCameraPosition(*hexTransform);
    StartRoutine(CameraAnimationOpen(Ref<States>(state)));
}

void CameraManager::UpdateStateCameraPosition(const Transform& target) {
    VirtualCamera* camera = _stateVirtualCamera.get();
    if (!camera)
        return;
    Transform& placed = camera->transform();
    // With the target at the origin, a camera looking straight down and a distance of 15, the
    // camera lands 15 units above the target.
    placed.SetPosition(target.position() - placed.forward() * _distance);
}

void CameraManager::PlayStateCamera() {
    SetCameraActive(_mainVirtualCamera, false);
    SetCameraActive(_stateVirtualCamera, true);
}

void CameraManager::PlayMainCamera() {
    SetCameraActive(_mainVirtualCamera, true);
    SetCameraActive(_stateVirtualCamera, false);
}

void CameraManager::SetCameraActive(const Ref<VirtualCamera>& camera, bool active) {
    if (VirtualCamera* live = camera.get())
        live->gameObject().SetActive(active);
}

Routine CameraManager::CameraAnimationOpen(Ref<States> state) {
    PlayStateCamera();
    co_await Wait::Seconds(_cameraTimePlay);
    // The region may have gone during the wait, so the reference is checked again; the main camera
    // returns either way.
    if (States* region = state.get())
        region->OpenMe();
    co_await Wait::Seconds(_cameraTimeDelay);
    PlayMainCamera();
}

}  // namespace hexisle
