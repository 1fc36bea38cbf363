// Tracks and cars: the spawn once the road hexes are bought, the shuttle with its loading and
// delivery shows, and tracks that cannot run a car.
#include "production/tracks.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/log.hpp"
#include "production/fixture/track_rig.hpp"
#include "production/res_move_to_ability.hpp"

namespace hexisle {
namespace {

using track_test::TrackPlan;
using track_test::TrackRig;

constexpr glm::vec3 kReceiverAt{-6.f, 0.f, 0.f};
constexpr glm::vec3 kSupplierAt{12.f, 0.f, 0.f};

// RoadA is open and RoadB is for sale, so a track added here gets no car until the test buys
// RoadB. Receiver and supplier stand on different hexes, which keeps their stocks apart.
struct TrackScene : ::testing::Test {
    TrackRig rig;
    Ref<Build> receiver;
    Ref<Build> supplier;

    TrackScene() {
        rig.AddRoad("RoadA", HexState::Open, {0.f, 0.f, 10.f});
        rig.AddRoad("RoadB", HexState::ToBuy, {4.f, 0.f, 10.f});
        receiver = rig.AddReceiver(
            {.name = "Mill", .hexId = 1, .produces = ResourceType::Bread, .position = kReceiverAt});
        supplier = rig.AddSupplier({.name = "Field",
                                    .hexId = 2,
                                    .produces = ResourceType::Wheat,
                                    .position = kSupplierAt});
    }
    // Tests add the track themselves, so they can first fill stocks or change the scene. The
    // default plan gives four points.
    Tracks& AddTrack(const TrackPlan& plan = {}) {
        return rig.AddTrack(plan, *receiver, *supplier);
    }
    // Returns null both for no car and for several, so a single null check in a test catches a
    // missing car as well as a duplicate.
    [[nodiscard]] Car* OnlyCar() const {
        const std::vector<Car*> cars = rig.cars();
        return cars.size() == 1 ? cars.front() : nullptr;
    }
};

TEST_F(TrackScene, TheCarComesTheFrameAfterTheLastRoadIsBoughtAndOnlyOnce) {
    Tracks& track = AddTrack();
    // No frame has run since the track was added, so the points must be there as soon as it is set
    // up.
    ASSERT_EQ(track.points.size(), 4u) << "two rail pieces of two points each";
    EXPECT_EQ(track.points[3], TrackRig::PointAt(3));
    // With one road still unbought, passing time alone must not bring the car.
    rig.scene.Frames(10);
    EXPECT_TRUE(rig.cars().empty()) << "RoadB is still for sale";

    rig.Buy(rig.Road("RoadB"));
    rig.scene.Frames(1);
    Car* car = OnlyCar();
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(track.b);
    EXPECT_EQ(car->transform().parent(), track.forCar.get());
    EXPECT_EQ(car->transform().position(), TrackRig::PointAt(0));
    // This is the car's rotation relative to its holder; an angle near zero means that both face
    // the same way.
    EXPECT_LT(glm::angle(car->transform().rotation() * glm::inverse(track.forCar->rotation())),
              1e-4f);
    EXPECT_EQ(car->rail.get(), &track);
    EXPECT_EQ(car->converter.get(), receiver.get());
    EXPECT_EQ(car->generator.get(), supplier.get());
    EXPECT_EQ(car->resType, track.resType);
    // The track must also have registered with the receiver's transfer, as that is what moves the
    // units while the car only shows the trip.
    auto* transfer = receiver->GetAbility<TransferResources>();
    ASSERT_EQ(transfer->tracks().size(), 1u);
    EXPECT_TRUE(transfer->IsTransferring());

    rig.scene.Frames(2);
    EXPECT_EQ(car->ind, 1);
    EXPECT_GT(car->transform().position().x, TrackRig::PointAt(0).x) << "on its way to point 1";

    // Switching the track off and on would give eight points if they were appended instead of
    // rebuilt, and a second car if the spawn were armed again.
    track.gameObject().SetActive(false);
    track.gameObject().SetActive(true);
    rig.scene.Frames(5);
    EXPECT_EQ(rig.cars().size(), 1u) << "re-enabling rebuilds the points only";
    EXPECT_EQ(track.points.size(), 4u);
}

TEST_F(TrackScene, TheCarWaitsSilentlyForAStartBuildingStillHiddenByItsHexsOpening) {
    Tracks& track = AddTrack();
    // The receiver is hidden through its parent, so showing the parent again is enough to bring it
    // back.
    GameObject& holder = receiver->transform().parent()->gameObject();
    holder.SetActive(false);
    LogCapture log;
    rig.Buy(rig.Road("RoadB"));
    rig.scene.Frames(10);
    EXPECT_TRUE(rig.cars().empty());
    // A hidden building is a state to wait out, unlike the unusable tracks further down, which do
    // log an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    holder.SetActive(true);
    // The purchase is not repeated: the track has kept waiting and spawns on the first frame after
    // the building shows.
    rig.scene.Frames(1);
    EXPECT_EQ(rig.cars().size(), 1u);
    EXPECT_TRUE(receiver->GetAbility<TransferResources>()->IsTransferring());
    EXPECT_FALSE(track.b);
}

TEST_F(TrackScene, ARoadWhoseBuildingIsBeingRaisedNeverLetsTheCarCome) {
    Tracks& track = AddTrack();
    // Construct is neither for sale nor open, and only an open road counts as bought for the
    // track.
    rig.Road("RoadB").GetAbility<CheckStateAbility>()->ChangeState(HexState::Construct);
    rig.scene.Seconds(2.f);
    EXPECT_TRUE(rig.cars().empty());
    EXPECT_TRUE(track.b);
}

// Each frame's target point, cargo display and pieces in flight to the car or to the receiver.
struct ShuttleFrame {
    int ind;
    bool forward;
    bool cargoShown;
};

TEST_F(TrackScene, OnFourPointsTheCarLoadsAtTheFarEndAndDeliversOnReachingPointOne) {
    // The supplier shows two pieces: the second one flies to the car, the first stays.
    BuildInventory& field = TrackRig::stock(*supplier);
    // Both pieces are in stock before the track exists, so the first loading already finds them.
    rig.scene.StockPiece(field, ResourceType::Wheat);
    Resource& second = rig.scene.StockPiece(field, ResourceType::Wheat);
    AddTrack();
    rig.Buy(rig.Road("RoadB"));
    rig.scene.Frames(1);
    Car* car = OnlyCar();
    ASSERT_NE(car, nullptr);
    Transform& cargo = *car->resourcesContainer;

    // Only changes are recorded, not frames. A round trip has six targets (1, 2, 3, 2, 1, 0), so
    // two trips and one more target make 13; the frame limit in the loop ends the test if the car
    // stalls.
    std::vector<int> targets;
    std::string facing;            // along the rail (+x) or back, at each new target
    std::vector<int> loadedOn;     // the target when the cargo appeared
    std::vector<int> deliveredOn;  // the target when it went
    bool shown = cargo.gameObject().activeSelf();
    // Two round trips and the start of a third.
    for (int frame = 0; targets.size() < 13 && frame < 20 * track_test::kFramesPerMove; ++frame) {
        rig.scene.Frames(1);
        // The empty check lets the first frame record the starting target before there is an
        // earlier one to compare with.
        if (targets.empty() || targets.back() != car->ind) {
            targets.push_back(car->ind);
            facing += car->transform().forward().x > 0.f ? '+' : '-';
        }
        // Remembering the last state turns the display into single events: each flip is one
        // loading or one delivery, however many frames the cargo stays shown.
        if (cargo.gameObject().activeSelf() != shown) {
            shown = !shown;
            (shown ? loadedOn : deliveredOn).push_back(car->ind);
        }
        // True from the first loading until the first delivery, so the supplier's display is
        // checked on every frame of that trip.
        if (loadedOn.size() == 1 && deliveredOn.empty()) {
            EXPECT_EQ(field.IndexOfPiece(second), -1) << "the loaded piece leaves the display";
            EXPECT_EQ(field.Resources().size(), 1u) << "the first piece stays";
        }
    }
    EXPECT_EQ(targets, (std::vector<int>{1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1}));
    // It starts with the holder's facing and faces the point after its target on inner moves;
    // on the way to the last point that is where it stands, so it keeps its facing there, as at
    // both ends: it backs out of the far end for one move.
    EXPECT_EQ(facing, "++++--++++--+");
    // The target has already moved on when the event is recorded: reaching point 3 sets it to 2,
    // and reaching point 1 on the way back sets it to 0.
    EXPECT_EQ(loadedOn, (std::vector<int>{2, 2})) << "loaded on reaching point 3";
    EXPECT_EQ(deliveredOn, (std::vector<int>{0, 0})) << "delivered on reaching point 1";
    // The container has one child per resource type, picked by index. The supplier's wheat is
    // switched on, while the receiver's own product, bread, stays off.
    EXPECT_TRUE(cargo.GetChild(IndexOf(ResourceType::Wheat)).gameObject().activeSelf());
    EXPECT_FALSE(cargo.GetChild(IndexOf(ResourceType::Bread)).gameObject().activeSelf());
}

TEST_F(TrackScene, TheDeliveredPieceFliesFromTheCarToTheReceiversStockPoint) {
    AddTrack();
    rig.Buy(rig.Road("RoadB"));
    rig.scene.Frames(1);
    Car* car = OnlyCar();
    ASSERT_NE(car, nullptr);
    // Counted while no piece of this type is in flight, so the delivery shows as one fewer.
    const std::size_t idle = rig.scene.idlePieces(ResourceType::Fish_Meat);
    rig.scene.Frames(1);  // the car sets off
    // Runs until the target becomes 0, which happens on reaching point 1 on the way back, the
    // moment of the delivery.
    while (!(car->ind == 0 && car->forward))
        rig.scene.Frames(1);
    EXPECT_EQ(rig.scene.idlePieces(ResourceType::Fish_Meat) + 1, idle)
        << "one piece of the track's type is out of the pool";
    rig.scene.Frames(1);
    std::vector<Resource*> delivered;
    for (Resource* piece : rig.scene.world.FindObjectsOfType<Resource>())
        if (piece->resourceType == ResourceType::Fish_Meat)
            delivered.push_back(piece);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0]->GetAbility<ResMoveToAbility>()->targetPosition(),
              TrackRig::stock(*receiver).pointResTransform()->position());
    rig.scene.Seconds(0.5f);  // the flight, and less than a round trip
    EXPECT_EQ(rig.scene.idlePieces(ResourceType::Fish_Meat), idle) << "released on arrival";
    // The supplier's stock is empty in this test, so any count here could only have come from the
    // flying piece.
    EXPECT_EQ(TrackRig::stock(*receiver).GetResCount(ResourceType::Fish_Meat), 0)
        << "the show moves no count";
}

// One way for a track to be unusable: its number of points or a receiver without
// TransferResources. The log field is the expected message up to the track's path, and the name
// becomes part of the test's name.
struct UnusableCase {
    const char* name;
    int pointCount;
    bool receiverHasTransfer;
    std::string_view log;
};

struct UnusableTrack : ::testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableTrack, SpawnsNothingAndLogsItsScenePathOnce) {
    const UnusableCase& c = GetParam();
    TrackRig rig;
    // Both roads are open from the start, so the defect of the case is the only thing that keeps
    // the car away.
    rig.AddRoad("RoadA", HexState::Open, {0.f, 0.f, 10.f});
    rig.AddRoad("RoadB", HexState::Open, {4.f, 0.f, 10.f});
    Build& receiver = rig.AddReceiver({.name = "Mill", .hexId = 1, .position = kReceiverAt},
                                      c.receiverHasTransfer);
    Build& supplier = rig.AddSupplier({.name = "Field", .hexId = 2, .position = kSupplierAt});
    // Capturing starts before the track is added, so an error logged during its set-up is counted
    // too.
    LogCapture log;
    rig.AddTrack({.name = "Line", .pointCount = c.pointCount}, receiver, supplier);
    // A message repeated on every frame would pile up during this second and break the count of
    // one.
    rig.scene.Seconds(1.f);
    EXPECT_TRUE(rig.cars().empty());
    const std::vector<std::string> errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::string(c.log) + "Line");
}

// One point and none both fall short. The last case has four points, enough for a car, so only the
// missing transfer can stop it.
INSTANTIATE_TEST_SUITE_P(
    Tracks, UnusableTrack,
    ::testing::Values(UnusableCase{"OnePoint", 1, true, Tracks::kTooFewPointsLog},
                      UnusableCase{"NoPoints", 0, true, Tracks::kTooFewPointsLog},
                      UnusableCase{"NoTransfer", 4, false, Tracks::kNoTransferLog}),
    [](const ::testing::TestParamInfo<UnusableCase>& test) {
        return std::string(test.param.name);
    });

}  // namespace
}  // namespace hexisle
