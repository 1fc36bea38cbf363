// The registry's queries and templates: counts of open hexes, building and site templates by
// kind, ids of nested and inactive hexes, and a saved Construct restored without a purchase.
#include <string>

#include <gtest/gtest.h>

#include "world/fixture/fixture_island.hpp"

namespace hexisle {
namespace {

using fixture::FixtureIsland;

// Puts hexes and templates into known states and checks what the registry and the build manager
// answer: counts, lists, templates, ids and logged errors. Most tests start from the fixture
// island, whose only open hex is Home, and change single hexes or swap in their own configuration.
// The test of ids builds its own small world, because it needs nested and inactive hexes. Queries
// that depend on registration come after the start-up frames.
TEST(HexRegistry, OpenCountsIncludeConstructButBuildSitesDoNot) {
    FixtureIsland island;
    island.StartUp();
    island.machine("Farm").ChangeState(HexState::Construct);
    island.machine("Mill").ChangeState(HexState::Open);
    LogCapture log;

    // Home and Mill are Open and Farm is Construct, which makes 3 here, while the list of sites
    // below leaves Farm out.
    EXPECT_EQ(island.hexManager().GetOpenHexCount(), 3);
    const std::vector<Ref<Hex>> sites = island.hexManager().GetOpenBuildHexes();
    ASSERT_EQ(sites.size(), 2u);
    EXPECT_EQ(sites[0].get(), &island.hex("Home"));
    EXPECT_EQ(sites[1].get(), &island.hex("Mill"));
    // The number of sites is written at error level and is the only error line of the two queries.
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"2"});
}

TEST(HexRegistry, BuildingTemplatesComeFromTheListOfTheBuildingTypeFirstMatchWins) {
    FixtureIsland island;
    BuildManager& builds = *BuildManager::Instance();
    auto container = std::make_shared<BuildsContainer>();
    const Prefab farm = fixture::BuildTemplate("Farm A", HexType::State_Farm, BuildType::Generator);
    const Prefab wood = fixture::BuildTemplate("Wood A", HexType::State_Wood, BuildType::Generator);
    const Prefab woodLater =
        fixture::BuildTemplate("Wood B", HexType::State_Wood, BuildType::Generator);
    container->generatorsTemplates = {farm, wood, woodLater};
    // The manager shares this container, so the change to its list further down is seen without
    // assigning it again.
    builds.container = container;
    Hex& hex = island.hex("Woods");

    // Two templates fit Woods; the earlier one in the list wins.
    EXPECT_EQ(builds.GetBuildTemplate(hex), wood);
    hex.buildType = BuildType::Shop;
    EXPECT_TRUE(builds.GetBuildTemplate(hex).IsEmpty()) << "no shop template";
    hex.buildType = BuildType::none;
    EXPECT_TRUE(builds.GetBuildTemplate(hex).IsEmpty());
    // Restores the building type, so that the next empty answer comes from the hex type finding no
    // match in the list.
    hex.buildType = BuildType::Generator;
    container->generatorsTemplates = {farm};
    EXPECT_TRUE(builds.GetBuildTemplate(hex).IsEmpty());
}

TEST(HexRegistry, SiteTemplatesMatchBothKindsAndAMissingOneIsLogged) {
    FixtureIsland island;
    auto sites = std::make_shared<HexBuildEmptyConfig>();
    const Prefab shopSite = fixture::SiteTemplate("Shop site");
    const Prefab generatorSite = fixture::SiteTemplate("Generator site");
    // The shop entry comes first with the same hex type, so a search by hex type alone would
    // return the wrong site.
    sites->builds = {{HexType::State_Wood, BuildType::Shop, shopSite},
                     {HexType::State_Wood, BuildType::Generator, generatorSite}};
    island.hexManager()._buildEmptyConfig = sites;
    Hex& hex = island.hex("Woods");
    LogCapture log;

    EXPECT_EQ(island.hexManager().GetBuildEmptyTemplate(hex), generatorSite);
    EXPECT_FALSE(log.Contains(HexManager::kNoBuildEmptyIcon));
    // No entry has this type: the answer is an empty prefab and exactly one error line.
    hex.hexType = HexType::State_Oil;
    EXPECT_TRUE(island.hexManager().GetBuildEmptyTemplate(hex).IsEmpty());
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{std::string(HexManager::kNoBuildEmptyIcon)});
}

TEST(HexRegistry, IdsFollowTheHierarchyAndInactiveHexesGetNone) {
    World world;
    world.MakeCurrent();
    HexManager* registry = nullptr;
    Hex* first = nullptr;
    Hex* nested = nullptr;
    Hex* third = nullptr;
    Hex* inactive = nullptr;
    {
        World::CreationBatch batch(world);
        world.CreateObject("Setup").AddComponent<SetupManagers>();
        world.CreateObject("SaveManager").AddComponent<SaveManager>();
        world.CreateObject("SaveHexes").AddComponent<SaveHexes>();
        world.CreateObject("BuildManager").AddComponent<BuildManager>();
        GameObject& root = world.CreateObject("Island");
        registry = &root.AddComponent<HexManager>();
        first = &fixture::AddHex(world, &root.transform(), {.name = "First"});
        nested = &fixture::AddHex(world, &first->transform(), {.name = "Nested", .q = 1});
        third = &fixture::AddHex(world, &root.transform(), {.name = "Third", .q = 2});
        inactive = &fixture::AddHex(world, &root.transform(), {.name = "Off", .q = 3});
        // Switched off before the batch closes, so the hex is already inactive when start-up
        // numbers the others.
        inactive->gameObject().SetActive(false);
    }
    for (int frame = 0; frame < fixture::kStartUpFrames; ++frame)
        world.Step(fixture::kFrameSeconds);
    ASSERT_TRUE(registry->isInitialized);
    EXPECT_EQ(registry->hexes.size(), 3u);
    // Ids run depth first: First is 0, its child Nested is 1, and only then comes its sibling
    // Third with 2.
    EXPECT_EQ(first->hexId, 0);
    EXPECT_EQ(nested->hexId, 1);
    EXPECT_EQ(third->hexId, 2);
    EXPECT_FALSE(registry->IsRegistered(*inactive));
    // 0 is also First's id, so an id of 0 does not tell whether a hex is registered; IsRegistered
    // does.
    EXPECT_EQ(inactive->hexId, 0);

    registry->RegisterHex(*nested);
    EXPECT_EQ(registry->hexes.size(), 3u) << "registered once";
}

TEST(HexRegistry, WithoutOpenHexesStartUpEndsWithItsLinesAndTheRefundCheckOnly) {
    fixture::IslandPlan plan = fixture::DefaultIsland();
    // Home was the plan's only open hex, so start-up has none to work from and must still finish.
    plan.regions[0].hexes[0].state = HexState::ToBuy;  // Home
    FixtureIsland island(plan);
    island.StartUp();
    EXPECT_TRUE(island.hexManager().isInitialized);
    EXPECT_TRUE(island.popUps().isActive);
    for (const char* name : {"Home", "Farm", "Mill"})
        EXPECT_NE(island.state(name), HexState::Open) << name;
}

}  // namespace
}  // namespace hexisle
