// The game scene opened on an island, stepped frame by frame at 60 frames per second, with
// lookups by scene path.
#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "../worker/fixture/stick_walk.hpp"
#include "content/game_scene.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "production/resources_manager.hpp"
#include "world/hex.hpp"
#include "world/hex_manager.hpp"

namespace hexisle::content_test {

inline constexpr float kFrameSeconds = 1.f / 60.f;
inline constexpr int kStartUpFrames = 4;

struct SceneRig {
    // With a store path the game keeps its progress in that file, so a second rig on the same
    // path is the game started again.
    explicit SceneRig(IslandData island, const std::filesystem::path& storePath = {}) {
        world.MakeCurrent();
        if (!storePath.empty())
            world.System<SettingsSystem>().Replace(SettingsStore::Open(storePath));
        RegisterGameScene(world, std::make_shared<const IslandData>(std::move(island)));
        OpenGameScene(world);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kFrameSeconds);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }
    void StartUp() { Frames(kStartUpFrames); }

    [[nodiscard]] GameObject& object(const std::string& path) const {
        GameObject* found = world.Find(path);
        if (!found)
            throw std::out_of_range("No scene object at " + path);
        return *found;
    }
    [[nodiscard]] Hex& hex(const std::string& path) const {
        return *object("Island/" + path).GetComponent<Hex>();
    }
    [[nodiscard]] GameObject& worker() const { return object("Worker"); }
    // Walks the worker with the stick, as a player would, until it stands on `target`.
    void WalkOnto(glm::vec3 target) {
        fixture::WalkWithStick(worker(), target, [this] { Frames(1); });
    }
    [[nodiscard]] int coins() const { return ResourcesManager::Instance()->SoftResource(); }
    [[nodiscard]] HexManager& registry() const { return *HexManager::Instance(); }

    World world;
};

}  // namespace hexisle::content_test
