// The hex state machine: each state's switches as a table, the entry animations, the opening
// and its finishing step, the building and its site, saving on every entry, inert hexes, and
// opening neighbours at the end of start-up.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtx/norm.hpp>

#include "world/fixture/fixture_island.hpp"

namespace hexisle {
namespace {

using fixture::FixtureIsland;
using fixture::kFrameSeconds;

// Tolerance for comparing positions and scales once an animation has ended.
constexpr float kNear = 1e-3f;

// Keep means that the state's entry must leave the part as it finds it.
enum class Expect { On, Off, Keep };

// One row of the state table. The columns after the state follow the machine's parts in the order
// the test primes them, and rearms tells whether the entry itself makes the neighbour trigger
// report again.
struct SwitchCase {
    HexState state;
    Expect colTrigger, meshWall, props, visualSale, visual, hiddenVisual, openedVisual, buildHolder;
    bool rearms;
};

// GoogleTest finds this overload through the argument's type and prints the state's number for a
// failing row instead of the raw bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << "state " << static_cast<int>(c.state);
}

class HexStateSwitches : public ::testing::TestWithParam<SwitchCase> {};

// Sets a part to the opposite of what the entry would make it, so both changes and "unchanged"
// show; "unchanged" parts are flipped off beforehand and must stay off.
void Prime(GameObject& part, Expect expect) {
    // Only a part expected Off is switched on first. Parts expected On or Keep start off, so an On
    // part must be switched by the entry and a Keep part must not be.
    part.SetActive(expect == Expect::Off);
}

void Check(const GameObject& part, Expect expect, const char* what) {
    // Keep counts as off here because Prime switched those parts off, so Check is only meaningful
    // after Prime has run with the same expectation.
    const bool wanted = expect == Expect::On;
    EXPECT_EQ(part.activeSelf(), wanted) << what;
}

// Every row enters its state from Hided, where Woods stands after start-up. The Hided row is thus
// a repeated entry, and it must still set all parts.
TEST_P(HexStateSwitches, EntrySwitchesThePartsAndReArmsTheNeighbourTrigger) {
    const SwitchCase c = GetParam();
    FixtureIsland island;
    island.StartUp();
    island.Seconds(0.5f);  // Home's opening has ended and re-armed
    // Woods (Forest, closed region) has a generator; raise it so the holder has a building.
    CheckStateAbility& machine = island.machine("Woods");
    GameObject& holder = machine._buildTransform->gameObject();
    Prime(*machine._colTrigger, c.colTrigger);
    Prime(*machine._meshWall, c.meshWall);
    Prime(*machine._props, c.props);
    Prime(*machine._visualSale, c.visualSale);
    Prime(*machine._visual, c.visual);
    Prime(*machine._hiddenVisual, c.hiddenVisual);
    Prime(*machine._openedVisual, c.openedVisual);
    Prime(holder, c.buildHolder);
    // The list of reported hexes grows with each report, repeats included, so the test measures
    // the difference and not the total.
    const std::size_t reportedBefore = machine.hexes().size();

    machine.ChangeState(c.state);

    EXPECT_EQ(island.state("Woods"), c.state);
    Check(*machine._colTrigger, c.colTrigger, "_colTrigger");
    Check(*machine._meshWall, c.meshWall, "_meshWall");
    Check(*machine._props, c.props, "_props");
    Check(*machine._visualSale, c.visualSale, "_visualSale");
    Check(*machine._visual, c.visual, "_visual");
    Check(*machine._hiddenVisual, c.hiddenVisual, "_hiddenVisual");
    Check(*machine._openedVisual, c.openedVisual, "_openedVisual");
    Check(holder, c.buildHolder, "building holder");
    // The trigger must be on after the entry whether or not the row re-arms it.
    EXPECT_TRUE(machine._colHexTrigger->activeSelf());

    // Read before any frame runs, so the entry itself must have updated the record.
    const std::optional<SaveHexes::HexData> saved =
        island.saveHexes().GetHexData(island.hex("Woods").hexId);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->state, c.state) << "saved on entry";

    // Contacts are reported in the next step, so the count can only be compared after a frame.
    island.Frames(1);
    // Woods touches Farm, Shore and its own ground collider.
    EXPECT_EQ(machine.hexes().size() - reportedBefore, c.rearms ? 3u : 0u);
}

using enum Expect;
// Open keeps the props and the building holder and does not re-arm, because that is left to the
// finishing step once its jump has ended. Construct has no such wait and switches both on at once.
INSTANTIATE_TEST_SUITE_P(
    EveryState, HexStateSwitches,
    ::testing::Values(SwitchCase{HexState::Hided, Off, On, Off, Off, Off, On, Off, Off, true},
                      SwitchCase{HexState::Close, Off, On, Off, Off, Off, Off, On, Off, true},
                      SwitchCase{HexState::ToBuy, On, Off, Off, On, Off, Off, On, Off, true},
                      SwitchCase{HexState::Open, On, Off, Keep, Off, On, Off, Off, Keep, false},
                      SwitchCase{HexState::Construct, On, Off, On, Off, On, Off, Keep, On, true}));

// However the trigger is wired, a re-arm ends with it on and reporting afresh one step later,
// and leaves a collider that was switched off alone.
TEST(HexStateMachine, ReArmingTurnsTheTriggerBackOnAndReportsItsNeighboursAgain) {
    // Each wiring gets a fresh island, so reports and switches from one case cannot reach the
    // next.
    enum class Wiring { AsDesigned, SwitchedOff, WithAPartBelow, SecondColliderOff };
    for (const Wiring wiring : {Wiring::AsDesigned, Wiring::SwitchedOff, Wiring::WithAPartBelow,
                                Wiring::SecondColliderOff}) {
        SCOPED_TRACE(static_cast<int>(wiring));
        FixtureIsland island;
        island.StartUp();
        island.Seconds(0.5f);
        CheckStateAbility& machine = island.machine("Woods");
        GameObject& trigger = *machine._colHexTrigger;
        Collider* spare = nullptr;
        if (wiring == Wiring::SwitchedOff)
            trigger.SetActive(false);
        if (wiring == Wiring::WithAPartBelow)
            island.world.CreateObject("Below", &trigger.transform());
        // The spare collider is disabled before the re-arm. A re-arm that enabled every collider
        // on the object would wrongly bring it to life.
        if (wiring == Wiring::SecondColliderOff) {
            spare = &trigger.AddComponent<SphereCollider>();
            spare->SetTrigger(true);
            spare->SetEnabled(false);
        }
        // Lets the reports caused by the wiring itself come in before counting, so that the
        // difference below belongs to the re-arm alone.
        island.Frames(1);
        const std::size_t before = machine.hexes().size();

        machine.ToggleHexTrigger();
        island.Frames(1);
        EXPECT_TRUE(trigger.activeSelf());
        EXPECT_EQ(machine.hexes().size() - before, 3u) << "Farm, Shore and its own ground";
        if (spare) {
            EXPECT_FALSE(spare->enabled());
        }
    }
}

// NeedSave is raised by the entry and lowered by the frame that writes the record, so the test
// runs one frame between steps to tell the entries apart.
TEST(HexStateMachine, EveryEntrySavesAlsoARepeatedOne) {
    FixtureIsland island;
    island.StartUp();
    island.Frames(1);
    const std::string key = SaveManager::KeyOf<SaveHexes::HexesSaves>();
    SaveHexes::HexesSaves& record = *island.saveHexes().save;
    ASSERT_FALSE(record.NeedSave);

    island.machine("Mill").ChangeState(HexState::ToBuy);  // already ToBuy
    EXPECT_TRUE(record.NeedSave);
    island.Frames(1);
    EXPECT_FALSE(record.NeedSave);

    // The new price is set on the hex only. It reaches the store because entering Close copies the
    // hex into its entry and the next frame writes the record.
    island.hex("Mill").costPurchase = 99;
    island.machine("Mill").ChangeState(HexState::Close);
    island.Frames(1);
    EXPECT_NE(island.store().GetString(key).find("\"costPurchase\": 99"), std::string::npos);
}

// Both looks end at the same place and scale although only the hidden one is visible, so a later
// entry finds the revealed look where its rise has to begin.
TEST(HexStateMachine, HidedAnimatesBothLooksDownAndLeavesTheRevealedLookOff) {
    FixtureIsland island;
    island.StartUp();
    island.Seconds(0.5f);  // the start-up hop onto the sale display has ended
    CheckStateAbility& machine = island.machine("Farm");
    Transform& hidden = machine._hiddenVisual->transform();
    Transform& opened = machine._openedVisual->transform();
    // Taken before the change: the animation moves the look down to y -0.825, and x and z must
    // stay as they are here.
    const glm::vec3 hiddenAt = hidden.position();

    machine.ChangeState(HexState::Hided);
    island.Seconds(0.12f);

    EXPECT_FALSE(machine._openedVisual->activeSelf());
    EXPECT_LT(glm::distance(hidden.localScale(), glm::vec3(1.1f, 1.f, 1.1f)), kNear);
    EXPECT_LT(glm::distance(hidden.position(), glm::vec3(hiddenAt.x, -0.825f, hiddenAt.z)), kNear);
    EXPECT_LT(glm::distance(opened.localScale(), glm::vec3(1.1f, 1.f, 1.1f)), kNear);
    EXPECT_LT(glm::distance(opened.position(), glm::vec3(hiddenAt.x, -0.825f, hiddenAt.z)), kNear)
        << "moved while inactive";
}

// The hidden entry puts the switched-off look where its animation would end; an earlier entry's
// animation still running on it goes on to its own end, as it would after a hidden animation.
TEST(HexStateMachine, HidedLeavesAnEarlierRunningAnimationOfTheRevealedLookToFinish) {
    FixtureIsland island;
    island.StartUp();
    CheckStateAbility& machine = island.machine("Woods");  // Hided after start-up
    Transform& opened = machine._openedVisual->transform();
    const glm::vec3 hiddenAt = machine._hiddenVisual->transform().position();
    island.Seconds(0.2f);
    ASSERT_LT(glm::distance(opened.position(), glm::vec3(hiddenAt.x, -0.825f, hiddenAt.z)), kNear);

    machine.ChangeState(HexState::Close);
    island.Seconds(0.1f);
    machine.ChangeState(HexState::Hided);
    EXPECT_FALSE(machine._openedVisual->activeSelf());
    // With the 0.1 s before, this makes 0.6 s, enough for the rise to reach its end.
    island.Seconds(0.5f);
    EXPECT_LT(glm::distance(opened.position(), glm::vec3(hiddenAt.x, 0.5f, hiddenAt.z)), kNear)
        << "the rise begun by Close ends where it was going";
    EXPECT_LT(glm::distance(opened.localScale(), glm::vec3(1.f)), kNear);
}

TEST(HexStateMachine, CloseRaisesTheRevealedLookOverHalfASecond) {
    FixtureIsland island;
    island.StartUp();
    CheckStateAbility& machine = island.machine("Woods");  // Hided after start-up
    Transform& opened = machine._openedVisual->transform();
    const glm::vec3 hiddenAt = machine._hiddenVisual->transform().position();
    island.Seconds(0.2f);

    machine.ChangeState(HexState::Close);
    // 0.24 s is short of the half second, so the look must still be on its way. The 0.28 s below
    // bring it to 0.52 s, just past the end.
    island.Seconds(0.24f);
    EXPECT_GT(glm::distance(opened.position(), glm::vec3(hiddenAt.x, 0.5f, hiddenAt.z)), kNear);
    island.Seconds(0.28f);
    EXPECT_LT(glm::distance(opened.position(), glm::vec3(hiddenAt.x, 0.5f, hiddenAt.z)), kNear);
    EXPECT_LT(glm::distance(opened.localScale(), glm::vec3(1.f)), kNear);
}

TEST(HexStateMachine, ToBuyHopsTheRevealedLookOntoTheSaleDisplay) {
    FixtureIsland island;
    island.StartUp();
    CheckStateAbility& machine = island.machine("Woods");
    machine.ChangeState(HexState::Close);
    // Waits out the half-second rise, so that the hop starts from a look at rest.
    island.Seconds(0.6f);
    Transform& opened = machine._openedVisual->transform();
    const glm::vec3 sale = machine._visualSale->transform().position();

    machine.ChangeState(HexState::ToBuy);
    // The hop is checked near its top at 0.1 s and again at 0.22 s, when it has landed. The limit
    // of 0.3 leaves room below the full height of about 0.5, as frames need not fall exactly on
    // the peak.
    island.Seconds(0.1f);
    EXPECT_GT(opened.position().y, sale.y + 0.3f) << "mid-hop, about 0.5 above";
    island.Seconds(0.12f);
    EXPECT_LT(glm::distance(opened.position(), sale), kNear);
}

// The opening goes in two parts: ChangeState switches the ground on and raises the building in a
// hidden holder at once, and the finishing step after the jump shows the props and the holder,
// adds the effect and re-arms the trigger.
TEST(HexStateMachine, BuyingOpensWithAJumpAndAFullTurnThenFinishes) {
    FixtureIsland island;
    island.StartUp();
    island.Seconds(0.5f);
    CheckStateAbility& farm = island.machine("Farm");
    Transform& ground = farm._visual->transform();
    const glm::vec3 sale = farm._visualSale->transform().position();
    GameObject& holder = farm._buildTransform->gameObject();
    ASSERT_EQ(island.state("Woods"), HexState::Hided);
    // Woods is put in Close because that is the state an opened neighbour turns into ToBuy. It
    // must stay Close while Farm is unopened, although the two already touch.
    island.machine("Woods").ChangeState(HexState::Close);
    island.Frames(1);
    ASSERT_EQ(island.state("Woods"), HexState::Close) << "Farm is not open yet";

    farm.ChangeState(HexState::Open);
    EXPECT_TRUE(farm._colTrigger->activeSelf());
    EXPECT_FALSE(farm._meshWall->activeSelf());
    EXPECT_TRUE(farm._visual->activeSelf());
    ASSERT_TRUE(island.hex("Farm").build) << "raised at once, hidden in its holder";
    EXPECT_FALSE(holder.activeSelf());

    // By now the ground has been squashed to its smallest scale, which it keeps until after the
    // landing.
    island.Seconds(0.12f);
    EXPECT_LT(glm::distance(ground.localScale(), glm::vec3(0.5f, 0.25f, 0.5f)), kNear);
    island.Seconds(0.04f);  // 0.16 s: about half the turn, the linear ease
    // 360 * 0.16 / 0.33 is about 174.5 degrees. The absolute value is taken because an angle near
    // half a turn may come back with either sign, and 12 degrees allow for whole frames, each of
    // which turns the ground a good way.
    EXPECT_NEAR(std::abs(ground.localEulerAngles().z), 360.f * 0.16f / 0.33f, 12.f);
    EXPECT_GT(ground.position().y, sale.y + 3.f) << "near the top of the 5-high jump";
    EXPECT_FALSE(farm._props->activeSelf());
    EXPECT_EQ(island.state("Woods"), HexState::Close);

    // 0.36 s is past the 0.33 s of the jump, so the finishing step has run.
    island.Seconds(0.2f);  // 0.36 s: the jump has ended
    EXPECT_LT(glm::distance(ground.position(), sale), kNear);
    EXPECT_TRUE(farm._props->activeSelf());
    EXPECT_TRUE(holder.activeSelf());
    EXPECT_NE(island.world.Find(fixture::kOpenFxName), nullptr);
    // The re-armed trigger reports its neighbours one step later, so Woods cannot have changed
    // before this frame.
    island.Frames(1);
    EXPECT_EQ(island.state("Woods"), HexState::ToBuy) << "the re-armed trigger reached Woods";
    // The ground grows back to full size only after the landing, which needs this further wait.
    island.Seconds(0.12f);
    EXPECT_LT(glm::distance(ground.localScale(), glm::vec3(1.f)), kNear);
}

// Home is opened by start-up itself, so the half second covers its whole opening. The finishing
// step must cope with a hex that has neither a building nor a site.
TEST(HexStateMachine, OpeningAHexWithoutBuildingShowsNoBuildingAndNoSite) {
    FixtureIsland island;
    island.StartUp();
    island.Seconds(0.5f);
    CheckStateAbility& home = island.machine("Home");
    EXPECT_FALSE(island.hex("Home").build);
    EXPECT_EQ(home.buildEmpty(), nullptr);
    EXPECT_FALSE(home._visualBuildEmpty->activeSelf());
    EXPECT_TRUE(home._visual->activeSelf());
    EXPECT_TRUE(home._props->activeSelf());
    EXPECT_EQ(home._buildTransform->childCount(), 0);
}

TEST(HexStateMachine, ConstructShowsTheBuildingRaisedAtOpen) {
    FixtureIsland island;
    island.StartUp();
    CheckStateAbility& farm = island.machine("Farm");
    farm.ChangeState(HexState::Open);
    // The building exists as soon as Open is entered. Its address is kept so that the check after
    // Construct can tell the same object from a new one.
    Build& building = *island.hex("Farm").build;
    island.Seconds(0.5f);

    farm.ChangeState(HexState::Construct);
    EXPECT_EQ(island.hex("Farm").build.get(), &building) << "raised once";
    EXPECT_EQ(farm._buildTransform->childCount(), 1);
    EXPECT_TRUE(farm._buildTransform->gameObject().activeSelf());
    // A finished building shows its visual and hides its site look; exactly one of the two is on.
    EXPECT_TRUE(building.visual->gameObject().activeSelf());
    EXPECT_FALSE(building.visualSite->gameObject().activeSelf());
    EXPECT_EQ(building.hex.get(), &island.hex("Farm"));
}

// A site needs both conditions: Farm loses its site when it is opened, and Woods does not show one
// while its region is closed, though the object exists.
TEST(HexStateMachine, TheSiteShowsOnUnboughtHexesOfOpenRegionsOnly) {
    FixtureIsland island;
    island.StartUp();
    CheckStateAbility& farm = island.machine("Farm");    // Meadow, open
    CheckStateAbility& woods = island.machine("Woods");  // Forest, closed
    ASSERT_NE(farm.buildEmpty(), nullptr);
    ASSERT_NE(woods.buildEmpty(), nullptr) << "made before the first frame, kept hidden";
    EXPECT_TRUE(farm._visualBuildEmpty->activeSelf());
    EXPECT_FALSE(woods._visualBuildEmpty->activeSelf());

    farm.ChangeState(HexState::Open);
    EXPECT_FALSE(farm._visualBuildEmpty->activeSelf());
}

// ChangeBuild updates the type on the hex but leaves a raised building alone, so after this
// sequence the type says Generator while the building is still the one raised as a converter.
TEST(HexStateMachine, AKitChangesTheBuildingTypeButNeverReplacesABuilding) {
    FixtureIsland island;
    island.StartUp();
    CheckStateAbility& mill = island.machine("Mill");
    mill.ChangeState(HexState::Open);
    Build* converter = island.hex("Mill").build.get();
    ASSERT_NE(converter, nullptr);

    mill.ChangeBuild(BuildType::Generator);
    EXPECT_EQ(island.hex("Mill").buildType, BuildType::Generator);
    mill.ChangeState(HexState::Construct);
    EXPECT_EQ(island.hex("Mill").build.get(), converter);
    EXPECT_EQ(mill._buildTransform->childCount(), 1);
}

TEST(HexStateMachine, InertHexesIgnoreEveryRequest) {
    FixtureIsland island;
    island.StartUp();
    // Clears the NeedSave flag left by start-up, so the check below proves that the refused
    // requests did not touch the record.
    island.Frames(1);
    CheckStateAbility& rock = island.machine("Rock");
    SaveHexes::HexesSaves& record = *island.saveHexes().save;

    for (const HexState state : {HexState::Open, HexState::Construct, HexState::Hided})
        rock.ChangeState(state);
    EXPECT_EQ(island.state("Rock"), HexState::Close);
    EXPECT_FALSE(record.NeedSave);
    EXPECT_TRUE(rock._meshWall->activeSelf()) << "left as the scene has it";
    EXPECT_EQ(island.saveHexes().GetHexData(island.hex("Rock").hexId)->state, HexState::Close);
}

TEST(HexStateMachine, OpenHexesWaitsForTheRegistryThenOpensCloseNeighboursOnce) {
    FixtureIsland island;
    // One frame is too early for the registry, which is initialized in the fourth.
    island.Frames(1);
    CheckStateAbility& home = island.machine("Home");
    // The field is written directly, without a state entry, because only the value that OpenHexes
    // looks at matters here.
    island.hex("Farm").hexState = HexState::Close;
    home.OpenHexes();
    EXPECT_EQ(island.state("Farm"), HexState::Close) << "registry not initialized";

    island.StartUp();
    island.Seconds(0.5f);
    // Start-up has made both neighbours ToBuy, so they are put back to Close, the state OpenHexes
    // acts on.
    island.machine("Farm").ChangeState(HexState::Close);
    island.machine("Mill").ChangeState(HexState::Close);
    const int coinsBefore = island.coins();
    // A hex may be listed several times, since each report adds to the list. The opening must work
    // with repeats in it.
    home.AddReportedHex(island.hex("Farm"));  // Farm now listed at least twice

    home.OpenHexes();
    EXPECT_EQ(island.state("Farm"), HexState::Open);
    EXPECT_EQ(island.state("Mill"), HexState::Open);
    EXPECT_EQ(island.coins(), coinsBefore) << "without payment";
}

}  // namespace
}  // namespace hexisle
