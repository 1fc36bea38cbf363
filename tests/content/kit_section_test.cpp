// The island file's kits: read and written back unchanged, and each kind of mistake refused with
// the file, the JSON path and the problem.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/island_loader.hpp"
#include "content/island_writer.hpp"
#include "content/kit_island.hpp"

namespace hexisle {
namespace {

// Takes one valid document, written from the kit island, and checks that it survives reading and
// writing. Each refused case then spoils a fresh copy of it in one place and expects an
// IslandFileError that points there. A new case needs only a row in the table.
constexpr std::string_view kSource = "kits.json";

// Builds a new document on each call, so a change made by one case does not reach another.
Json KitDocument() {
    return IslandToJson(content_test::KitIsland());
}

TEST(KitSection, ReadsTheKitsAndWritesThemBackUnchanged) {
    const IslandData island = ParseIsland(KitDocument(), std::string(kSource));
    ASSERT_EQ(island.kits.size(), 2u);
    // The first pair is the hex the kit is for, the second the hex it lies on: the bakery's kit
    // for (0, -1) lies at (1, 0).
    EXPECT_EQ(island.kits[0], (KitData{0, -1, 1, 0}));
    // The source name is passed along so that it cannot make the two islands differ.
    EXPECT_EQ(ParseIsland(IslandToJson(island), island.source), island);

    Json without = KitDocument();
    without.erase("kits");
    EXPECT_TRUE(ParseIsland(without, std::string(kSource)).kits.empty()) << "kits are optional";
}

struct BadKit {
    // Also becomes the test's name, so it must be unique and made of letters and digits.
    std::string mistake;
    std::function<void(Json&)> make;
    std::string path;
    std::string problem;  // a part of the message
};

// GoogleTest finds this by argument-dependent lookup and prints the mistake instead of the raw
// bytes of the struct.
void PrintTo(const BadKit& bad, std::ostream* out) {
    *out << bad.mistake;
}

class RefusedKit : public ::testing::TestWithParam<BadKit> {};

TEST_P(RefusedKit, NamesTheFileThePathAndTheProblem) {
    const BadKit& bad = GetParam();
    Json document = KitDocument();
    bad.make(document);
    try {
        static_cast<void>(ParseIsland(document, std::string(kSource)));
        // Reached only when nothing was thrown; without it an accepted document would pass the
        // test.
        ADD_FAILURE() << "the document was accepted";
    } catch (const IslandFileError& error) {
        EXPECT_EQ(error.file(), kSource);
        EXPECT_EQ(error.jsonPath(), bad.path) << error.what();
        EXPECT_NE(error.problem().find(bad.problem), std::string::npos) << error.what();
    }
}

// Returns a reference into the document, so the cases edit it in place.
Json& Kit(Json& document, int index) {
    return document["kits"][static_cast<std::size_t>(index)];
}

const BadKit kBadKits[] = {
    {"NotAList", [](Json& d) { d["kits"] = Json::object(); }, "/kits", "expected an array"},
    {"ForMissing", [](Json& d) { Kit(d, 0).erase("for"); }, "/kits/0",
     "missing required key \"for\""},
    {"UnknownKey", [](Json& d) { Kit(d, 1)["colour"] = "red"; }, "/kits/1/colour", "unknown key"},
    {"OneCoordinate", [](Json& d) { Kit(d, 0)["on"] = {1}; }, "/kits/0/on",
     "expected hex coordinates [q, r]"},
    {"ForNoHex",
     [](Json& d) {
         Kit(d, 0)["for"] = {9, 9};
     },
     "/kits/0/for", "no hex at (9, 9)"},
    {"ForAGenerator",
     [](Json& d) {
         Kit(d, 0)["for"] = {1, 0};
     },
     "/kits/0/for", "holds no converter or shop"},
    {"ForAPlainHex",
     [](Json& d) {
         Kit(d, 0)["for"] = {-1, 0};
     },
     "/kits/0/for", "holds no converter or shop"},
    {"ForABuiltSite", [](Json& d) { d["hexes"][3]["hexState"] = "Construct"; }, "/kits/0/for",
     "starts built"},
    {"TwoForOneHex",
     [](Json& d) {
         // The first kit already claims (0, -1), so the error is reported at the second one.
         Kit(d, 1)["for"] = {0, -1};
     },
     "/kits/1/for", "already has a kit"},
    {"OnNoHex",
     [](Json& d) {
         Kit(d, 1)["on"] = {5, 5};
     },
     "/kits/1/on", "no hex at (5, 5)"},
    {"OnItsOwnHex",
     [](Json& d) {
         Kit(d, 0)["on"] = {0, -1};
     },
     "/kits/0/on", "beside its hex"},
    {"OnTheInertRock",
     [](Json& d) {
         Kit(d, 0)["on"] = {0, 1};
     },
     "/kits/0/on", "is inert"},
};

INSTANTIATE_TEST_SUITE_P(KitSection, RefusedKit, ::testing::ValuesIn(kBadKits),
                         [](const auto& testCase) { return testCase.param.mistake; });

}  // namespace
}  // namespace hexisle
