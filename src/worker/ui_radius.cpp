// UiRadius: the marker follows the worker's ground distance.
#include "worker/ui_radius.hpp"

#include "frame/vector_tools.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "world/character.hpp"

namespace hexisle {

// The worker is looked up once; if none carries the tag at this moment, Update returns early from
// then on.
void UiRadius::Awake() {
    _player = world().FindWithTag(Character::kPlayerTag);
}

void UiRadius::Update() {
    const GameObject* player = _player.get();
    if (!player || transform().childCount() == 0)
        return;
    const float ground =
        Vector3Tools::FloorDistanceTo(transform().position(), player->transform().position());
    GameObject& marker = transform().GetChild(0).gameObject();
    // Strictly less: with Range 3, a worker at exactly 3 sees no marker.
    const bool near = ground < Range;
    // Switches the marker only when the worker crosses the edge, not on every frame.
    if (marker.activeSelf() != near)
        marker.SetActive(near);
}

}  // namespace hexisle
