// The roster's search answers as the full hierarchy search does, on trees built out of order:
// hexes moved after creation, nested in another hex's parts, switched off, destroyed, outside.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/world.hpp"
#include "world/hex.hpp"
#include "world/hex_roster.hpp"

namespace hexisle {
namespace {

// Builds hierarchies whose creation order differs from their final order and compares the roster's
// answer with a full component search from the same root. ExpectSameAsFullSearch compares the
// lists element by element, so order counts as much as content. Some tests also pin the size or
// the names, because two equally wrong answers would otherwise pass.
class HexRosterTest : public ::testing::Test {
  protected:
    HexRosterTest() {
        world.MakeCurrent();
        root = &world.CreateObject("Island");
    }

    Hex& AddHex(const char* name, Transform* parent) {
        return world.CreateObject(name, parent).AddComponent<Hex>();
    }
    void ExpectSameAsFullSearch() {
        EXPECT_EQ(world.System<HexRoster>().HexesUnder(*root),
                  root->GetComponentsInChildren<Hex>());
    }

    World world;
    // Owned by world; the pointer is set in the constructor.
    GameObject* root = nullptr;
};

TEST_F(HexRosterTest, FindsWhatTheFullSearchFindsInHierarchyOrder) {
    GameObject& region = world.CreateObject("Region", &root->transform());
    Hex& late = AddHex("Late", &region.transform());
    Hex& early = AddHex("Early", &region.transform());
    // Early was created after Late but now stands before it, so creation order would give the
    // wrong answer.
    early.transform().SetAsFirstSibling();
    Hex& first = AddHex("First", &root->transform());
    first.transform().SetAsFirstSibling();
    GameObject& part = world.CreateObject("Part", &late.transform());
    AddHex("InAPart", &part.transform());
    Hex& moved = AddHex("Moved", nullptr);
    // Enters the tree only after its Hex was added, while MovedAway below leaves it in the same
    // manner.
    moved.transform().SetParent(&region.transform(), false);
    Hex& movedAway = AddHex("MovedAway", &region.transform());
    movedAway.transform().SetParent(nullptr, false);
    AddHex("Outside", nullptr);
    AddHex("Off", &region.transform()).gameObject().SetActive(false);
    GameObject& offRegion = world.CreateObject("OffRegion", &root->transform());
    AddHex("UnderOff", &offRegion.transform());
    offRegion.SetActive(false);
    world.DestroyImmediate(AddHex("Gone", &region.transform()).gameObject());
    // The root's own hex counts too and comes first.
    root->AddComponent<Hex>();

    // The six are the root's own, First, Early, Late, InAPart and Moved; those outside, switched
    // off or destroyed are left out.
    ASSERT_EQ(root->GetComponentsInChildren<Hex>().size(), 6u);
    ExpectSameAsFullSearch();
}

// Every hex found without entering any hex's parts: the answer comes from the short search.
TEST_F(HexRosterTest, HexesMovedAroundButAllFoundKeepTheHierarchyOrder) {
    GameObject& region = world.CreateObject("Region", &root->transform());
    AddHex("A", &region.transform());
    AddHex("B", &region.transform());
    AddHex("C", &region.transform()).transform().SetAsFirstSibling();
    GameObject& folder = world.CreateObject("Folder", &region.transform());
    // Region's children were C, A, B, Folder and are now C, Folder, A, B, which puts InAFolder
    // between C and A.
    folder.transform().SetSiblingIndex(1);
    AddHex("InAFolder", &folder.transform());
    AddHex("Moved", nullptr).transform().SetParent(&root->transform(), false);
    // Moved was attached last, so it is the back child; it now stands before Region.
    root->transform().children().back()->SetAsFirstSibling();

    const std::vector<Hex*> found = world.System<HexRoster>().HexesUnder(*root);
    std::vector<std::string> names;
    for (const Hex* hex : found)
        names.push_back(hex->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Moved", "C", "InAFolder", "A", "B"}));
    ExpectSameAsFullSearch();
}

TEST_F(HexRosterTest, AHexSwitchedOnLaterIsFoundAndTwoOnOneObjectKeepTheirOrder) {
    GameObject& later = world.CreateObject("Later", &root->transform());
    later.SetActive(false);
    // Added while the object is off: the roster must leave both out now, yet find them after the
    // switch without a new Hex being added.
    later.AddComponent<Hex>();
    later.AddComponent<Hex>();
    ExpectSameAsFullSearch();

    later.SetActive(true);
    ASSERT_EQ(root->GetComponentsInChildren<Hex>().size(), 2u);
    ExpectSameAsFullSearch();
}

TEST_F(HexRosterTest, AnEmptyTreeHasNoHexes) {
    // A hex exists in the world but not under root, so the empty answer comes from the search and
    // not from an empty roster.
    AddHex("Elsewhere", nullptr);
    EXPECT_TRUE(world.System<HexRoster>().HexesUnder(*root).empty());
}

}  // namespace
}  // namespace hexisle
