// CameraCont: the follow distance by camera level and the eased follow.
#include "worker/camera_cont.hpp"

#include <algorithm>

#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "worker/player_config.hpp"

namespace hexisle {

// Eases the camera toward a point behind the worker, at a distance set by the number of open
// hexes. Start sets the distance and FixedUpdate only reads it, so a new level shows after the
// next ChangeDistance.
int CameraCont::GetLevelCameraDistance() const {
    const PlayerConfig* config = PlayerConfig::Instance();
    const std::int32_t hexes = config ? config->OpenHexes() : 0;
    if (hexes >= kSecondLevelHexes)
        return 2;
    if (hexes >= kFirstLevelHexes)
        return 1;
    return 0;
}

void CameraCont::ChangeDistance() {
    _distance = _startDistance + _distancePerLevel * static_cast<float>(GetLevelCameraDistance());
}

void CameraCont::Start() {
    ChangeDistance();
}

glm::vec3 CameraCont::DesiredPosition() const {
    const Transform* worker = CharacterTransform.get();
    if (!worker)
        return transform().position();
    return worker->position() + offset - transform().forward() * _distance;
}

void CameraCont::FixedUpdate() {
    if (!CharacterTransform)
        return;
    // A speed of 5 and a step of 0.02 give 0.1, a tenth of the remaining gap; the clamp stops a
    // long step from overshooting.
    const float t = std::clamp(smoothSpeed * world().clock().deltaTime(), 0.f, 1.f);
    Transform& camera = transform();
    camera.SetPosition(glm::mix(camera.position(), DesiredPosition(), t));
}

}  // namespace hexisle
