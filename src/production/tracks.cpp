// Tracks: the path from the rail pieces, the spawn routine and the car's spawn.
#include "production/tracks.hpp"

#include <algorithm>
#include <string>

#include "platform/core/log.hpp"
#include "platform/routines/wait.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "production/car.hpp"
#include "production/transfer_resources.hpp"
#include "world/build.hpp"
#include "world/hex.hpp"

namespace hexisle {

// Turns laid rail pieces into a path and puts one car on it when the hexes are ready. OnEnable
// rebuilds points and starts CarGo, which tries once a frame: CheckOpened tests the hexes, then
// CarGogo asks UsableReceiver for the receiving transfer and spawns the car. The flag b stays true
// until that succeeds, so enabling the track again resumes the attempts but does not add a second
// car.
void Tracks::OnEnable() {
    StuctPoints();
    StartRoutine(CarGo());
}

void Tracks::StuctPoints() {
    points.clear();
    for (const Ref<GameObject>& piece : buildedRails) {
        const GameObject* live = piece.get();
        if (!live)
            continue;
        // Each child of a piece is one path point, so the order of the pieces and of their
        // children is the order of the path.
        for (const Transform* point : live->transform().children())
            points.push_back(point->position());
    }
}

bool Tracks::CheckOpened() const {
    // An empty list counts as opened, while an entry whose hex is gone keeps the track closed.
    return std::ranges::all_of(
        hexForBuild, [](const Ref<Hex>& hex) { return hex && hex->hexState == HexState::Open; });
}

Routine Tracks::CarGo() {
    while (b) {
        co_await Wait::Frame();
        if (CheckOpened() && CarGogo())
            b = false;
    }
}

TransferResources* Tracks::UsableReceiver() {
    const Hex* home = start.get();
    Build* receiver = home ? home->build.get() : nullptr;
    // A building raised at Open waits hidden until its hex's jump ends; it could not run the
    // transfer routine yet, so the car waits for it.
    if (receiver && !receiver->gameObject().activeInHierarchy())
        return nullptr;
    TransferResources* transfer = receiver ? receiver->GetAbility<TransferResources>() : nullptr;
    // The first fault in this order is the one reported: a track with one point and no car
    // template logs only the points.
    const std::string_view fault = points.size() < 2 ? kTooFewPointsLog
                                   : !transfer       ? kNoTransferLog
                                   : car.IsEmpty()   ? kNoCarLog
                                                     : std::string_view();
    if (fault.empty())
        return transfer;
    if (!_reportedUnusable) {
        _reportedUnusable = true;
        Log::Error(std::string(fault) + gameObject().ScenePath(), this);
    }
    return nullptr;
}

bool Tracks::CarGogo() {
    TransferResources* transfer = UsableReceiver();
    if (!transfer)
        return false;
    Transform* parent = forCar.get();
    const glm::quat rotation = parent ? parent->rotation() : transform().rotation();
    // UsableReceiver has already made sure of two points and a car template, so front() is valid
    // here.
    GameObject& spawned = world().Instantiate(car, points.front(), rotation, parent);
    if (Car* shuttle = spawned.GetComponent<Car>()) {
        shuttle->rail = this;
        shuttle->generator = finish ? finish->build : Ref<Build>();
        // start needs no test, since the transfer was found through its building; finish may be
        // absent.
        shuttle->converter = start->build;
        shuttle->resType = resType;
        shuttle->maxResources = maxResources;
    }
    // The track must be added first, because StartTransferResource does nothing while the track
    // list is empty.
    transfer->AddTrack(*this);
    transfer->StartTransferResource();
    return true;
}

void Tracks::ClearTracks() {
    for (const Ref<GameObject>& piece : buildedRails)
        if (GameObject* live = piece.get())
            world().DestroyImmediate(*live);
    buildedRails.clear();
    points.clear();
}

}  // namespace hexisle
