// Creation batches: a copy built straight under a parent wakes exactly as one built apart and
// moved in, and a batch spread over several trees wakes in hierarchy order.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/hook_recorder.hpp"

namespace hexisle {
namespace {

using testing::HookLog;
using testing::kFrame;
using testing::OrderedRecorder;
using testing::Recorder;

// A building site: a root and a marker, the marker's class running first, a quiet flag below.
Prefab MakeSite(HookLog& log) {
    // The builder keeps a reference to the log, so the log must outlive the prefab and its copies.
    return Prefab("Site", [&log](GameObject& root) {
        root.AddComponent<Recorder>(log, "site");
        // The offset and turn differ from the defaults, so a placement that loses or doubles the
        // local transform will show in the comparison.
        root.transform().SetLocalPosition({0.f, 0.25f, 0.f});
        root.transform().SetLocalEulerAngles({0.f, 30.f, 0.f});
        World& world = root.world();
        GameObject& marker = world.CreateObject("Marker", &root.transform());
        marker.AddComponent<OrderedRecorder<-1>>(log, "marker");
        marker.transform().SetLocalPosition({0.f, 1.f, 0.f});
        GameObject& flag = world.CreateObject("Flag", &marker.transform());
        flag.AddComponent<Recorder>(log, "flag");
        // Switched off while the copy is still being built, before anything wakes, so the flag's
        // hooks stay out of the log until something activates it.
        flag.SetActive(false);
    });
}

// An island of tiles, each with a holder for its site.
struct Island {
    // Declared before the world so that it is destroyed after it: recorders may still write their
    // last hooks while the world goes down.
    HookLog log;
    World world;
    std::vector<GameObject*> holders;

    explicit Island(bool holdersActive) {
        GameObject& island = world.CreateObject("Island");
        for (int i = 0; i < 4; ++i) {
            GameObject& tile = world.CreateObject("Tile" + std::to_string(i), &island.transform());
            // Tiles stand at x = 0, 2, 4 and 6, so the holder used by the test, number 2, is away
            // from the origin.
            tile.transform().SetPosition({2.f * static_cast<float>(i), 0.f, 0.f});
            tile.AddComponent<Recorder>(log, "tile" + std::to_string(i));
            GameObject& holder = world.CreateObject("Holder", &tile.transform());
            // An existing child makes a new site the second one, so its sibling index is worth
            // comparing.
            world.CreateObject("Shadow", &holder.transform());
            holder.SetActive(holdersActive);
            holders.push_back(&holder);
        }
        // Lets the tiles get through their first frame, then drops those lines, so the log starts
        // with what the placement causes.
        world.Step(kFrame);
        log.lines.clear();
    }
};

// One way of placing the copy. The name becomes part of the test's name; the two flags cover each
// combination of holder state and surrounding batch.
struct PlacementCase {
    const char* name;
    bool holderActive;
    bool insideOuterBatch;
};

class CopyInPlace : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CopyInPlace, WakesAndSitsAsACopyBuiltApartAndMovedIn) {
    const PlacementCase& c = GetParam();
    // Two identical worlds, each with its own log. One gets the copy by building and moving, the
    // other by building in place, and from then on their logs must match line by line.
    Island apart(c.holderActive);
    Island inPlace(c.holderActive);
    const Prefab siteApart = MakeSite(apart.log);
    const Prefab siteInPlace = MakeSite(inPlace.log);
    GameObject* movedIn = nullptr;
    GameObject* built = nullptr;
    {
        // The outer batch, as in a scene's build, holds every Awake until it ends.
        std::optional<World::CreationBatch> outerApart;
        std::optional<World::CreationBatch> outerInPlace;
        // An optional lets the batch begin under a condition and still end with the enclosing
        // scope, after the comparison inside it.
        if (c.insideOuterBatch) {
            outerApart.emplace(apart.world);
            outerInPlace.emplace(inPlace.world);
        }
        {
            // Holds back Awake until the copy has been switched off. Without it the copy would
            // wake at the root, before reaching its holder.
            World::CreationBatch batch(apart.world);
            movedIn = &apart.world.Instantiate(siteApart);
            movedIn->SetActive(false);
        }
        // With false the local position and rotation are kept, so the copy lands relative to the
        // holder as one built there does.
        movedIn->transform().SetParent(&apart.holders[2]->transform(), false);
        // Wakes the copy under an active holder. Under an inactive one it stays asleep, and an
        // outer batch delays it further.
        movedIn->SetActive(true);
        built = &inPlace.world.Instantiate(siteInPlace, &inPlace.holders[2]->transform());
        // Compared here as well, because a hook that runs too early inside the outer batch might
        // go unnoticed once both logs are complete.
        EXPECT_EQ(inPlace.log.lines, apart.log.lines) << "before the outer batch ends";
    }
    EXPECT_EQ(inPlace.log.lines, apart.log.lines);
    EXPECT_EQ(built->ScenePath(), movedIn->ScenePath());
    EXPECT_EQ(built->transform().siblingIndex(), movedIn->transform().siblingIndex());
    EXPECT_EQ(built->activeSelf(), movedIn->activeSelf());
    EXPECT_EQ(built->activeInHierarchy(), movedIn->activeInHierarchy());
    EXPECT_EQ(built->transform().localPosition(), movedIn->transform().localPosition());
    EXPECT_EQ(built->transform().localRotation(), movedIn->transform().localRotation());
    const glm::vec3 markerBuilt = built->transform().GetChild(0).position();
    const glm::vec3 markerMoved = movedIn->transform().GetChild(0).position();
    // World positions are compared with a tolerance, as the two routes may round differently. The
    // local values above must be equal exactly.
    EXPECT_NEAR(glm::distance(markerBuilt, markerMoved), 0.f, 1e-5f);

    // Takes both worlds through the same later life. Switching the holder on changes nothing where
    // it was active already, and wakes the site where it was not.
    for (Island* island : {&apart, &inPlace}) {
        island->world.Step(kFrame);
        island->holders[2]->SetActive(true);
        island->world.Step(kFrame);
        // The stored holder pointer is dead after this and must not be used again.
        island->world.DestroyImmediate(*island->holders[2]);
    }
    EXPECT_EQ(inPlace.log.lines, apart.log.lines) << "first frames, the holder's switch, the end";
    if (!c.holderActive) {
        // Equal logs alone would also pass if neither copy ever woke, so this checks that waking
        // really took place.
        EXPECT_EQ(inPlace.log.Of("site").front(), "Awake") << "woken by the holder's switch";
    }
}

// The generator returns each case's name for the test's title. GoogleTest needs these to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Placements, CopyInPlace,
                         ::testing::Values(PlacementCase{"ActiveHolder", true, false},
                                           PlacementCase{"InactiveHolder", false, false},
                                           PlacementCase{"InsideABatch", true, true},
                                           PlacementCase{"InactiveInsideABatch", false, true}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST(CreationBatch, ABatchOverSeveralTreesWakesInHierarchyOrder) {
    HookLog log;
    World world;
    // These three exist before the batch, so the batch has to sort new objects in among older
    // ones.
    GameObject& first = world.CreateObject("First");
    GameObject& deep = world.CreateObject("Deep", &first.transform());
    GameObject& second = world.CreateObject("Second");
    {
        World::CreationBatch batch(world);
        // Made at the root, then moved under an older object: it wakes where it ends up.
        GameObject& moved = world.CreateObject("Moved");
        moved.AddComponent<Recorder>(log, "moved");
        GameObject& fresh = world.CreateObject("Fresh");
        fresh.AddComponent<Recorder>(log, "fresh");
        // Created before Deep gets its own recorder, yet a parent must wake ahead of its child.
        world.CreateObject("Child", &deep.transform()).AddComponent<Recorder>(log, "child");
        // An older object and a new child of it, both in the batch.
        second.AddComponent<Recorder>(log, "second");
        world.CreateObject("Below", &second.transform()).AddComponent<Recorder>(log, "below");
        // Moved becomes the second child of First, after Deep. It therefore wakes before Second,
        // although it was created at the root.
        moved.transform().SetParent(&first.transform());
        // Added last and expected first, which rules out waking in the order of creation.
        deep.AddComponent<Recorder>(log, "deep");
    }
    // The order is a walk through the tree, parents before children: First with Deep, Child and
    // Moved, then Second with Below, then Fresh. Each object finishes Awake and OnEnable before
    // the next begins.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "deep.Awake", "deep.OnEnable", "child.Awake", "child.OnEnable",
                             "moved.Awake", "moved.OnEnable", "second.Awake", "second.OnEnable",
                             "below.Awake", "below.OnEnable", "fresh.Awake", "fresh.OnEnable"}));
}

TEST(CreationBatch, ACopyWhosePartsAreDestroyedWhileBuildingWakesTheRest) {
    HookLog log;
    World world;
    GameObject& holder = world.CreateObject("Holder");
    const Prefab site("Site", [&log](GameObject& root) {
        root.AddComponent<Recorder>(log, "site");
        GameObject& scrap = root.world().CreateObject("Scrap", &root.transform());
        scrap.AddComponent<Recorder>(log, "scrap");
        // Destroyed before it has woken, while the copy is still under construction. The batch
        // must skip it and still go on to Kept.
        root.world().DestroyImmediate(scrap);
        root.world().CreateObject("Kept", &root.transform()).AddComponent<Recorder>(log, "kept");
    });
    world.Instantiate(site, &holder.transform());
    // Scrap leaves no line at all: an object that never woke gets no closing hooks either.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"site.Awake", "site.OnEnable", "kept.Awake",
                                                   "kept.OnEnable"}));
}

}  // namespace
}  // namespace hexisle
