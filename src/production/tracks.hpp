// Tracks: a rail between two hexes; once every hex under it is bought it spawns the car that
// shuttles along it and starts the receiving building's periodic transfer.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/routines/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/prefab.hpp"
#include "platform/scene/ref.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class GameObject;
class Hex;
class Transform;
class TransferResources;

// Contract:
// - Enabling rebuilds the path points from the rail pieces and starts the spawn routine; the
//   car is spawned once, at most, in the first frame at which every hex of hexForBuild is Open.
// - A track that cannot run a car when it is due (fewer than two path points, no
//   TransferResources on the start hex's building, no car template) spawns nothing and logs an
//   error naming its scene path once; it keeps checking, so a start building raised later still
//   gets its car. A start building still hidden by its hex's opening is waited for silently.
class Tracks : public Behaviour {
  public:
    static constexpr std::string_view kTooFewPointsLog = "Tracks: fewer than two rail points: ";
    static constexpr std::string_view kNoTransferLog =
        "Tracks: no building with TransferResources on the start hex: ";
    static constexpr std::string_view kNoCarLog = "Tracks: no car template: ";
    static constexpr std::int32_t kDefaultMaxResources = 20;

    // Designer-set unless noted.
    Ref<Hex> start;   // its building receives the goods
    Ref<Hex> finish;  // its building supplies them
    std::vector<Ref<Hex>> hexForBuild;
    Prefab car;
    std::int32_t maxResources = kDefaultMaxResources;  // handed to the car; no rule reads it
    ResourceType resType = ResourceType::Coin;
    Ref<Transform> forCar;                      // the car's parent and starting rotation
    std::vector<glm::vec3> points;              // rebuilt from buildedRails
    std::vector<Prefab> rails;                  // editing only
    std::vector<Ref<GameObject>> buildedRails;  // in path order
    bool b = true;                              // the car is still to be spawned
    glm::vec2 offsetAngle{0.f};                 // editing only

    void StuctPoints();
    // Exactly Open: a hex whose building is being raised (Construct) does not count.
    [[nodiscard]] bool CheckOpened() const;
    // Spawns the car and starts the transfer; false, spawning nothing, when the car cannot run.
    bool CarGogo();
    // Editing tool: nothing in the game calls it.
    void ClearTracks();

    void OnEnable() override;

  private:
    Routine CarGo();
    // None, after logging once, when the car cannot run.
    [[nodiscard]] TransferResources* UsableReceiver();

    bool _reportedUnusable = false;
};

}  // namespace hexisle
