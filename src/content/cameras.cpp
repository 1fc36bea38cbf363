// AddCameras: both virtual cameras look down at the same angle, so a region flight only moves.
#include "content/cameras.hpp"

#include <string>

#include "platform/camera/camera.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/scene/world.hpp"
#include "worker/camera_cont.hpp"

namespace hexisle {
namespace {

constexpr glm::vec3 kLookDownDegrees{50.f, 0.f, 0.f};
// Shared by all three cameras, so moving between the views does not zoom.
constexpr float kFieldOfView = 40.f;
constexpr float kFarPlane = 2000.f;

}  // namespace

SceneCameras AddCameras(World& world, const FollowCameraData& data, Transform& worker) {
    GameObject& eye = world.CreateObject(std::string(kMainCameraName));
    eye.SetTag(Camera::kMainCameraTag);
    eye.transform().SetEulerAngles(kLookDownDegrees);
    auto& camera = eye.AddComponent<Camera>();
    camera.SetFieldOfView(kFieldOfView);
    // Only the far plane changes; the camera's own near plane is passed back in.
    camera.SetClipPlanes(camera.nearClipPlane(), kFarPlane);

    SceneCameras cameras;
    GameObject& follow = world.CreateObject(std::string(kFollowCameraName));
    follow.transform().SetEulerAngles(kLookDownDegrees);
    // Backing away along the view direction puts the worker in the middle of the picture. At a
    // distance of 10 and 50 degrees the camera is about 7.7 above and 6.4 behind. The rotation
    // must be set first, since forward() depends on it.
    follow.transform().SetPosition(worker.position() -
                                   follow.transform().forward() * data.startDistance);
    cameras.follow = follow.AddComponent<VirtualCamera>();
    cameras.follow->SetFieldOfView(kFieldOfView);
    auto& control = follow.AddComponent<CameraCont>();
    // The control follows this same transform, and it gets the same start distance as the
    // placement above, so the two agree from the first frame.
    control.CharacterTransform = worker;
    control._startDistance = data.startDistance;
    control._distancePerLevel = data.distancePerLevel;
    control.smoothSpeed = data.smoothSpeed;
    cameras.followControl = control;

    GameObject& region = world.CreateObject(std::string(kRegionCameraName));
    region.transform().SetEulerAngles(kLookDownDegrees);
    cameras.region = region.AddComponent<VirtualCamera>();
    cameras.region->SetFieldOfView(kFieldOfView);
    // Left inactive so that the follow camera is the only active virtual camera at the start. Its
    // position is not set here.
    region.SetActive(false);
    return cameras;
}

}  // namespace hexisle
