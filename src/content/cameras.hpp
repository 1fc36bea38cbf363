// The island's cameras: the main camera the front-end renders through, the follow camera that
// trails the worker, and the region camera that shows a region while it opens.
#pragma once

#include <string_view>

#include "content/island_data.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class CameraCont;
class Transform;
class VirtualCamera;
class World;

inline constexpr std::string_view kMainCameraName = "Main Camera";
inline constexpr std::string_view kFollowCameraName = "FollowCamera";
inline constexpr std::string_view kRegionCameraName = "RegionCamera";

struct SceneCameras {
    Ref<VirtualCamera> follow;  // the CameraManager's main virtual camera
    Ref<VirtualCamera> region;
    Ref<CameraCont> followControl;
};

// The follow camera starts behind `worker` at the island's start distance.
SceneCameras AddCameras(World& world, const FollowCameraData& data, Transform& worker);

}  // namespace hexisle
