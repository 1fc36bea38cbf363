// GameHandles: the game's objects a run drives and watches, found once the scene is up.
#pragma once

#include <vector>

#include "platform/scene/ref.hpp"

namespace hexisle {

class Character;
class HexManager;
class Joystick;
class ResourcesManager;
class States;
class Transform;
class World;

struct GameHandles {
    Ref<HexManager> hexManager;
    Ref<ResourcesManager> resources;
    Ref<Joystick> joystick;
    Ref<Character> worker;
    std::vector<Ref<States>> regions;

    // Searches the loaded scenes; missing parts stay none.
    [[nodiscard]] static GameHandles Find(World& world);

    // The main camera's transform, which the worker's walk is relative to; none without one.
    [[nodiscard]] static Transform* CameraTransform(World& world);
    [[nodiscard]] bool IsReady() const noexcept;
};

}  // namespace hexisle
