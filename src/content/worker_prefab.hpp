// The worker: the Character unit with every worker ability, its controller and touch volume
// tagged "Player", its walking and mining animations, its footsteps and its carry points.
#pragma once

#include <array>
#include <string_view>

#include "content/island_data.hpp"
#include "content/scene_sounds.hpp"
#include "platform/scene/prefab.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class Character;
class World;

inline constexpr std::string_view kWorkerName = "Worker";

struct WorkerKit {
    const WorkerData& data;
    const SceneSounds& sounds;
    // The piece each kind of working hex gives while the worker mines beside it, by HexType
    // number, with the coin piece last; empty where the island has none.
    std::vector<Prefab> minedPieces;
};

// At the data's start point, raised onto the ground plane `groundHeight`.
Character& AddWorker(World& world, const WorkerKit& kit, float groundHeight);

}  // namespace hexisle
