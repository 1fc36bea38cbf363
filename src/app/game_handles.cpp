// GameHandles: one search of the scene for what runs drive.
#include "app/game_handles.hpp"

#include "platform/camera/camera.hpp"
#include "platform/scene/world.hpp"
#include "production/resources_manager.hpp"
#include "worker/joystick.hpp"
#include "world/character.hpp"
#include "world/hex_manager.hpp"
#include "world/states.hpp"

namespace hexisle {

// Gathers references to the objects a run works with, so that its frames need not search the scene
// again. The result is a snapshot: an object made later is in it only after another Find. The
// camera is not part of it and is looked up at each CameraTransform call.
GameHandles GameHandles::Find(World& world) {
    GameHandles handles;
    if (HexManager* manager = world.FindObjectOfType<HexManager>(true))
        handles.hexManager = *manager;
    if (ResourcesManager* resources = world.FindObjectOfType<ResourcesManager>(true))
        handles.resources = *resources;
    if (Joystick* joystick = world.FindObjectOfType<Joystick>(true))
        handles.joystick = *joystick;
    if (Character* worker = world.FindObjectOfType<Character>(true))
        handles.worker = *worker;
    for (States* region : world.FindObjectsOfType<States>(true))
        handles.regions.emplace_back(*region);
    return handles;
}

Transform* GameHandles::CameraTransform(World& world) {
    Camera* camera = Camera::Main(world);
    return camera ? &camera->transform() : nullptr;
}

// The manager's flag is read at each call, so handles found early turn ready without another Find.
// Joystick and regions are not required.
bool GameHandles::IsReady() const noexcept {
    const HexManager* manager = hexManager.get();  // the checked -> could throw
    return manager && manager->isInitialized && resources && worker;
}

}  // namespace hexisle
