// Regions: the opening of a successor when its predecessor is complete (the camera flight and
// its timings, the hops, the Close requests, the stored key, the rating prompt for "MEN"), the
// checks that skip open successors or fly twice, and the next start without a flight.
#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interface/rate_us.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/core/random.hpp"
#include "world/camera_manager.hpp"
#include "world/fixture/fixture_island.hpp"

namespace hexisle {
namespace {

using fixture::FixtureIsland;
using fixture::IslandPlan;
using fixture::kFrameSeconds;

// Events are seen only at frame ends, so a measured moment can be up to one frame late. The extra
// half frame absorbs float rounding in the summed times.
constexpr float kTolerance = 1.5f * kFrameSeconds;
const glm::vec3 kForestPoint{2.f, 0.f, -0.5f};

// What the fixture island leaves out of region openings: an angle for the region camera, a
// camera point for the successor and the rating prompt.
struct RegionRig {
    // Holds the objects the tests watch, resolved once. In these tests the rig is built after the
    // island and before StartUp, so the camera angle and the camera point are in place before a
    // region can complete.
    Ref<CameraManager> cameras;
    Ref<VirtualCamera> main;
    Ref<VirtualCamera> state;
    Ref<RateUs> prompt;

    explicit RegionRig(FixtureIsland& island, const std::string& flown = "Forest") {
        World& world = island.world;
        cameras = CameraManager::Instance();
        main = cameras->_mainVirtualCamera;
        state = cameras->_stateVirtualCamera;
        // A pitch of 50 and a yaw of 30 degrees make the camera's forward vector oblique, so a
        // wrong offset on one axis shows in the position check.
        state->transform().SetRotation(glm::quat(glm::radians(glm::vec3(50.f, 30.f, 0.f))));
        prompt = world.CreateObject("RateUs").AddComponent<RateUs>();
        GameObject& point = world.CreateObject("ForestPoint");
        point.transform().SetPosition(kForestPoint);
        // The point belongs to the region that will be flown to, so a test that renames the
        // successor must pass the new name as flown.
        island.region(flown)._hexTransformCamera = point.transform();
    }

    // Both flags are checked, so a frame with both cameras active, or with neither, does not count
    // as being on the region camera.
    [[nodiscard]] bool onRegionCamera() const {
        return state->gameObject().activeSelf() && !main->gameObject().activeSelf();
    }
};

constexpr float kOpenJumpSeconds = 0.33f;

// Buys the Meadow hexes but Home one after another through the state machine, as purchases do;
// Mill's opening jump ends kOpenJumpSeconds after the return and completes the region.
void CompleteMeadow(FixtureIsland& island) {
    // Farm gets 0.5 s, longer than the 0.33 s jump, so it has finished before Mill starts. The
    // region then completes at the end of Mill's jump, and times counted from the return of this
    // function start with that jump.
    island.machine("Farm").ChangeState(HexState::Open);
    island.Seconds(0.5f);
    island.machine("Mill").ChangeState(HexState::Open);
}

// First time of each event, in seconds from the start of the watch. An empty value means that the
// event did not happen within the watched time.
struct FlightLog {
    std::optional<float> onRegionCamera;
    std::optional<float> opened;
    std::optional<float> backOnMain;
};

// Steps the world one frame at a time and stamps each event with the end of the frame in which it
// first shows. It also serves to just let time pass when the caller drops the result.
FlightLog Watch(FixtureIsland& island, const RegionRig& rig, States& region, float seconds) {
    FlightLog log;
    for (float t = 0.f; t < seconds; t += kFrameSeconds) {
        island.Frames(1);
        const float now = t + kFrameSeconds;
        if (!log.onRegionCamera && rig.onRegionCamera())
            log.onRegionCamera = now;
        if (!log.opened && region.opened)
            log.opened = now;
        // The main camera is also live before the flight, so a return counts only once the region
        // camera has been seen.
        if (log.onRegionCamera && !log.backOnMain && !rig.onRegionCamera())
            log.backOnMain = now;
    }
    return log;
}

TEST(RegionOpening, TheLastHexOfARegionFliesTheCameraToItsSuccessorAndOpensIt) {
    Random::Shared().Seed(11);
    FixtureIsland island;
    RegionRig rig(island);
    island.StartUp();
    States& forest = island.region("Forest");
    // These starting values give the later checks their meaning: Forest is closed, its label shows
    // and Woods is hidden until the opening changes them.
    ASSERT_FALSE(forest.opened);
    ASSERT_TRUE(forest._text_nameState->gameObject().activeSelf());
    ASSERT_EQ(island.state("Woods"), HexState::Hided);

    CompleteMeadow(island);
    // The rest position is read before the flight, while Woods has not hopped yet, and serves as
    // the zero height for the hop.
    const glm::vec3 woodsRest = island.hex("Woods").transform().position();
    float highestHop = 0.f;
    FlightLog log;
    std::optional<HexState> woodsAtOpening;
    // Same stepping as Watch, written out because the hex state at the opening and the hop height
    // must be read in each frame. Five seconds cover the whole course: 0.33 + 1.5 + 2 = 3.83 s.
    for (float t = 0.f; t < 5.f; t += kFrameSeconds) {
        island.Frames(1);
        const float now = t + kFrameSeconds;
        if (!log.onRegionCamera && rig.onRegionCamera())
            log.onRegionCamera = now;
        if (!log.opened && forest.opened) {
            log.opened = now;
            // Read in the very frame in which the region turns open, since Woods moves on from
            // Close to ToBuy afterwards.
            woodsAtOpening = island.state("Woods");
        }
        if (log.onRegionCamera && !log.backOnMain && !rig.onRegionCamera())
            log.backOnMain = now;
        highestHop =
            std::max(highestHop, island.hex("Woods").transform().position().y - woodsRest.y);
    }

    // The times are dereferenced below, so the test stops here if one of them is empty.
    ASSERT_TRUE(log.onRegionCamera && log.opened && log.backOnMain);
    EXPECT_NEAR(*log.onRegionCamera, kOpenJumpSeconds, kTolerance) << "at the end of the jump";
    EXPECT_NEAR(*log.opened - *log.onRegionCamera, 1.5f, kTolerance);
    EXPECT_NEAR(*log.backOnMain - *log.opened, 2.f, kTolerance);
    // The camera stands back from the point along its own line of sight by the default distance,
    // so the point lies straight ahead of it. It still holds that position after the switch back
    // to the main camera.
    EXPECT_EQ(rig.state->transform().position(),
              kForestPoint - rig.state->transform().forward() * CameraManager::kDefaultDistance);
    EXPECT_EQ(island.world.System<CameraBrain>().FindLiveCamera(), rig.main.get());

    EXPECT_EQ(woodsAtOpening, HexState::Close) << "asked for Close at once";
    EXPECT_EQ(island.state("Woods"), HexState::ToBuy) << "it touches the bought Farm";
    // The height is sampled once per frame and can miss the very top, so the lower bound is loose
    // while the upper one allows only rounding.
    EXPECT_GT(highestHop, 1.f) << "a hop of 1.5";
    EXPECT_LE(highestHop, States::kHopHeight + 1e-3f);
    EXPECT_NEAR(glm::distance(island.hex("Woods").transform().position(), woodsRest), 0.f, 1e-4f);
    EXPECT_TRUE(island.store().HasKey("Forest_Opened"));
    EXPECT_EQ(island.store().GetInt("Forest_Opened"), 1);
    EXPECT_FALSE(forest._text_nameState->gameObject().activeSelf()) << "the name label goes";
    EXPECT_FALSE(rig.prompt->gameObject().activeSelf()) << "only MEN asks for a rating";
}

// Calls OpenMe directly, so no flight comes first and the delays count from the call. The fixed
// seed makes the draws repeatable.
TEST(RegionOpening, HopsStartAfterTheirOwnDelaysOfUpToHalfASecond) {
    Random::Shared().Seed(3);
    FixtureIsland island;
    RegionRig rig(island);
    island.StartUp();
    const std::vector<std::string> names = {"Woods", "Shore"};
    std::vector<glm::vec3> rest;
    for (const std::string& name : names)
        rest.push_back(island.hex(name).transform().position());

    island.region("Forest").OpenMe();
    std::vector<std::optional<float>> lift(names.size());
    for (float t = 0.f; t < 1.f; t += kFrameSeconds) {
        island.Frames(1);
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!lift[i] && island.hex(names[i]).transform().position().y > rest[i].y + 1e-3f)
                lift[i] = t + kFrameSeconds;
    }
    for (const std::optional<float>& at : lift) {
        ASSERT_TRUE(at);
        // One frame of slack is for sampling at frame ends, the other for the time a hop needs to
        // pass the height threshold.
        EXPECT_LE(*at, States::kHopMaxDelay + 2 * kFrameSeconds);
    }
    // Lift times are whole frames, so the two draws must differ enough to fall into different
    // frames. The seed keeps that result stable.
    EXPECT_NE(*lift[0], *lift[1]) << "a new draw for each hex";
}

TEST(RegionOpening, OnlySuccessorsStillClosedAreFlownTo) {
    IslandPlan plan = fixture::DefaultIsland();
    // Coast starts open, yet its hex is still Hided. An opening would ask Beach for Close and
    // store a key, so either change would give away a wrongly repeated opening.
    plan.regions.push_back(
        {.name = "Coast",
         .opened = true,
         .hexes = {{.name = "Beach", .q = 4, .r = 0, .state = HexState::Hided}}});
    plan.regions[0].successors.push_back("Coast");
    FixtureIsland island(plan);
    RegionRig rig(island);
    island.StartUp();

    CompleteMeadow(island);
    const FlightLog log = Watch(island, rig, island.region("Forest"), 5.f);
    // Forest's opening proves that the check of the successors ran, without which the two checks
    // below would pass for nothing.
    ASSERT_TRUE(log.opened);
    EXPECT_EQ(island.state("Beach"), HexState::Hided) << "an open successor is not opened again";
    EXPECT_FALSE(island.store().HasKey("Coast_Opened"));
}

TEST(RegionOpening, ASecondCheckDuringTheFlightOpensTheSuccessorTwice) {
    FixtureIsland island;
    RegionRig rig(island);
    island.StartUp();
    CompleteMeadow(island);
    // Half a second falls inside the flight: it began at 0.33 s and opens Forest only at 1.83 s.
    // Forest is therefore still closed when the second check looks at it.
    island.Seconds(0.5f);
    ASSERT_TRUE(rig.onRegionCamera());
    ASSERT_FALSE(island.region("Forest").opened);
    island.region("Meadow").CheckComplete();

    std::vector<HexState> woods;
    std::optional<float> backOnMain;
    for (float t = 0.f; t < 5.f; t += kFrameSeconds) {
        island.Frames(1);
        // Stores a state only when it differs from the last one, so the list holds the order of
        // changes and not one entry per frame.
        if (woods.empty() || woods.back() != island.state("Woods"))
            woods.push_back(island.state("Woods"));
        if (!backOnMain && !rig.onRegionCamera())
            backOnMain = t;
    }
    EXPECT_EQ(woods, (std::vector<HexState>{HexState::Hided, HexState::Close, HexState::ToBuy,
                                            HexState::Close, HexState::ToBuy}))
        << "the second opening asks for Close again";
    ASSERT_TRUE(backOnMain);
    // The flight starts at 0.33 s and lasts 1.5 + 2 = 3.5 s, but this loop began 0.5 s late, which
    // gives 3.33 s. A return timed from the second check would come at 3.5 s.
    EXPECT_NEAR(*backOnMain, kOpenJumpSeconds - 0.5f + 3.5f, kTolerance)
        << "the first flight switches back";
    EXPECT_FALSE(rig.onRegionCamera());
}

TEST(RegionOpening, TheRegionNamedMenAlsoShowsTheRatingPrompt) {
    IslandPlan plan = fixture::DefaultIsland();
    // The name and the link from the completed region must change together, because successors are
    // listed by name.
    plan.regions[1].name = "MEN";
    plan.regions[0].successors = {"MEN"};
    FixtureIsland island(plan);
    RegionRig rig(island, "MEN");
    island.StartUp();
    ASSERT_FALSE(rig.prompt->gameObject().activeSelf());
    CompleteMeadow(island);
    // The opening is due at 0.33 + 1.5 = 1.83 s, so 2.5 s reach past it without waiting for the
    // camera's return.
    Watch(island, rig, island.region("MEN"), 2.5f);
    EXPECT_TRUE(island.region("MEN").opened);
    EXPECT_TRUE(island.store().HasKey("MEN_Opened"));
    EXPECT_TRUE(rig.prompt->gameObject().activeSelf());
}

TEST(RegionOpening, OnTheNextStartTheSuccessorIsOpenAtCreationAndNoFlightPlays) {
    // The process id keeps test processes running at the same time from sharing a store. The file
    // is removed first in case an earlier process with the same id left one behind.
    const std::filesystem::path store = std::filesystem::temp_directory_path() /
                                        ("hexisle-regions-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(store);
    {
        FixtureIsland island(fixture::DefaultIsland(), store);
        RegionRig rig(island);
        island.StartUp();
        CompleteMeadow(island);
        island.Seconds(5.f);
        ASSERT_TRUE(island.region("Forest").opened);
    }
    {
        FixtureIsland island(fixture::DefaultIsland(), store);
        // Read before StartUp and before any frame. The plan has Forest closed, so the value can
        // only come from the store.
        EXPECT_TRUE(island.region("Forest").opened) << "from its key, at creation";
        RegionRig rig(island);
        island.StartUp();
        // Four seconds outlast a full flight of 3.83 s, so an empty time means that none was
        // played.
        const FlightLog log = Watch(island, rig, island.region("Forest"), 4.f);
        EXPECT_FALSE(log.onRegionCamera) << "no flight";
        EXPECT_EQ(island.state("Woods"), HexState::ToBuy) << "restored from its save";
    }
    std::filesystem::remove(store);
}

TEST(RegionLabel, ShowsTheNameWhileClosedAndIsHiddenByTheStoredKeyAtCreation) {
    struct Case {
        bool opened;
        bool stored;
        bool labelShown;
    };
    // The label shows only if neither source says open: not the scene's own flag, and not the
    // stored key.
    for (const Case c :
         {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        // A failure prints the two flags as digits, for example 01 for the region that is closed
        // in the scene but has a stored key.
        SCOPED_TRACE(testing::Message() << c.opened << c.stored);
        World world;
        world.MakeCurrent();
        // The key has to be stored before the region is created, since it is read at creation.
        if (c.stored)
            world.System<SettingsSystem>().store().SetInt("North_Opened", 1);
        States* made = nullptr;
        GameObject* label = nullptr;
        {
            // The fields are set while the batch is open. No frame runs in this test, so the label
            // and the flag checked below are settled by the time the batch's scope closes.
            World::CreationBatch batch(world);
            made = &world.CreateObject("North").AddComponent<States>();
            label = &world.CreateObject("Label");
            made->opened = c.opened;
            made->stateName = "North";
            made->_text_nameState = label->AddComponent<Text>();
        }
        const States& region = *made;
        EXPECT_EQ(label->activeSelf(), c.labelShown);
        // The text is set even when the label is hidden.
        EXPECT_EQ(region._text_nameState->text(), "North");
        EXPECT_EQ(region.opened, c.opened || c.stored);
    }
}

}  // namespace
}  // namespace hexisle
