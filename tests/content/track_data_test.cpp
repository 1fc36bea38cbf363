// The island file's tracks: the shipped file's tracks read back, and each kind of mistake in a
// track refused with the file, the JSON path and the problem.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "content/island_loader.hpp"
#include "content/track_data.hpp"

namespace hexisle::content_test {
namespace {

// A label for the parser, not a file that is opened. The refusal cases expect the error to hand it
// back.
constexpr const char* kSource = "tracks.json";

// The shipped island with its tracks replaced, so each case changes one thing of a good track
// from the bakery's hex (2, -1) over the road (2, 0) to the wheat field at (1, 1).
Json ShippedWithTracks(Json tracks) {
    // Works on raw JSON instead of a loaded island, so that a broken track can be written down at
    // all and has to pass through the real parser.
    std::ifstream in(DefaultIslandPath());
    Json document = Json::parse(std::string{std::istreambuf_iterator<char>(in), {}});
    document["tracks"] = std::move(tracks);
    return document;
}

// Each hex touches the next: (2, -1) to (2, 0) is the step (0, 1), and (2, 0) to (1, 1) is the
// step (-1, 1). The refusal cases depend on this track being valid before they change it.
Json GoodTrack() {
    return Json::parse(
        R"({"name": "Wheat", "start": [2, -1], "roads": [[2, 0]], "finish": [1, 1],
            "resType": "Bread"})");
}

TEST(TrackData, TheShippedTracksRunFromTheirReceiverOverRoadsToTheirSupplier) {
    const IslandData island = LoadIslandFile(DefaultIslandPath());
    const std::vector<TrackData> tracks = ReadTracks(island);
    ASSERT_GE(tracks.size(), 3u);
    // The initialiser follows the member order of TrackData, with finish before roads, unlike the
    // JSON, where the roads come between start and finish.
    EXPECT_EQ(tracks[0],
              (TrackData{"WheatToBakery", {2, -1}, {1, 1}, {{2, 0}}, ResourceType::Bread}));
}

TEST(TrackData, ATrackWithoutANameIsNamedByItsPosition) {
    Json document = ShippedWithTracks(Json::array({GoodTrack()}));
    document["tracks"][0].erase("name");
    const std::vector<TrackData> tracks = ReadTracks(ParseIsland(document, kSource));
    ASSERT_EQ(tracks.size(), 1u);
    // The number is the zero-based position in the list.
    EXPECT_EQ(tracks[0].name, "Track_0");
}

struct BadTrack {
    std::string mistake;
    std::function<void(Json& tracks)> make;  // on a list holding one good track
    std::string path;
    std::string problem;  // a part of the message
};

// Google Test finds this by argument lookup and prints the mistake for a failing case instead of
// the raw bytes of the struct.
void PrintTo(const BadTrack& bad, std::ostream* out) {
    *out << bad.mistake;
}

class RefusedTrack : public ::testing::TestWithParam<BadTrack> {};

TEST_P(RefusedTrack, NamesTheFileThePathAndTheProblem) {
    const BadTrack& bad = GetParam();
    Json tracks = Json::array({GoodTrack()});
    bad.make(tracks);
    const Json document = ShippedWithTracks(std::move(tracks));
    try {
        // Tracks are already checked while the island is parsed, so the error must come from here,
        // without a call to ReadTracks.
        static_cast<void>(ParseIsland(document, kSource));
        ADD_FAILURE() << "the document was accepted";
    } catch (const IslandFileError& error) {
        // File and path have to match exactly, while the problem need only contain the expected
        // part, which leaves the rest of the wording free.
        EXPECT_EQ(error.file(), kSource);
        EXPECT_EQ(error.jsonPath(), bad.path) << error.what();
        EXPECT_NE(error.problem().find(bad.problem), std::string::npos) << error.what();
    }
}

// Returns a reference, so that the edits in the cases below land in the list itself.
Json& First(Json& tracks) {
    return tracks[0];
}

// Each entry edits the good track and names the place to be blamed. A missing key is reported at
// the track, as it has no node of its own; a wrong value is reported at that value. In the gap
// case, dropping the road leaves (2, -1) to (1, 1), a step of (-1, 2), which no neighbour has. For
// a repeated name the later track is blamed.
const BadTrack kBadTracks[] = {
    BadTrack{"tracks as an object", [](Json& t) { t = Json::object(); }, "/tracks",
             "expected an array"},
    BadTrack{"missing start", [](Json& t) { First(t).erase("start"); }, "/tracks/0",
             "missing required key \"start\""},
    BadTrack{"unknown key", [](Json& t) { First(t)["speed"] = 2; }, "/tracks/0/speed",
             "unknown key"},
    BadTrack{"coordinates of one number", [](Json& t) { First(t)["start"] = Json::array({2}); },
             "/tracks/0/start", "expected hex coordinates [q, r]"},
    BadTrack{"coordinates of no hex", [](Json& t) { First(t)["roads"] = Json::parse("[[9, 9]]"); },
             "/tracks/0/roads/0", "no hex at (9, 9)"},
    BadTrack{"start without a converter or shop",
             [](Json& t) {
                 // This is also the track's road hex, so the path would pass it twice. The
                 // expected message requires the check of the start hex to come first.
                 First(t)["start"] = Json::array({2, 0});
             },
             "/tracks/0/start", "the start hex holds no converter or shop"},
    BadTrack{"finish at a shop",
             [](Json& t) {
                 // This hex is not next to the road at (2, 0) either, so what the finish holds
                 // must be checked before the gap in the path.
                 First(t)["finish"] = Json::array({0, -2});
             },
             "/tracks/0/finish", "the finish hex holds no generator or converter"},
    BadTrack{"road with a building", [](Json& t) { First(t)["roads"] = Json::parse("[[1, 1]]"); },
             "/tracks/0/roads/0", "a road hex holds no building"},
    BadTrack{"road outside every region",
             [](Json& t) { First(t)["roads"] = Json::parse("[[-6, 0]]"); }, "/tracks/0/roads/0",
             "lies in a region"},
    BadTrack{"a gap in the path", [](Json& t) { First(t)["roads"] = Json::array(); },
             "/tracks/0/finish", "(1, 1) is not next to the hex before it on the path"},
    BadTrack{"a road twice", [](Json& t) { First(t)["roads"] = Json::parse("[[2, 0], [2, 0]]"); },
             "/tracks/0/roads/1", "the path passes (2, 0) twice"},
    BadTrack{"unknown resource", [](Json& t) { First(t)["resType"] = "Bricks"; },
             "/tracks/0/resType", "unknown"},
    BadTrack{"resource without a template", [](Json& t) { First(t)["resType"] = "Gas"; },
             "/tracks/0/resType", "no resource template for Gas"},
    BadTrack{"empty name", [](Json& t) { First(t)["name"] = ""; }, "/tracks/0/name", "not empty"},
    BadTrack{"two tracks of one name", [](Json& t) { t.push_back(GoodTrack()); }, "/tracks/1",
             "a second track named \"Wheat\""}};

// Test names may hold only letters, digits and underscores, so "missing start" becomes
// "missing_start". Names must stay unique, so two mistakes may not differ in punctuation alone.
std::string CaseName(const ::testing::TestParamInfo<BadTrack>& param) {
    std::string name;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // have.
    for (const char c : param.param.mistake)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Creates one test per entry of kBadTracks, so a new kind of mistake needs only a new entry there.
INSTANTIATE_TEST_SUITE_P(TrackData, RefusedTrack, ::testing::ValuesIn(kBadTracks), CaseName);

}  // namespace
}  // namespace hexisle::content_test
