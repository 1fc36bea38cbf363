// Reading the island's tracks: the schema of each entry, then the checks against its hexes.
#include "content/track_data.hpp"

#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

#include "content/island_schema.hpp"

namespace hexisle {
namespace {

// Turns the island's "tracks" JSON into TrackData records and throws at the first entry that
// breaks a rule. ReadTracks feeds the entries in file order to a single TrackReader, which indexes
// the hexes once and remembers the names seen so far. For each entry the reader first takes the
// keys out, then checks the end buildings, the road hexes, the path as a whole, the resource and
// the name. The SchemaValue objects are kept beside the parsed coordinates so that a late check
// can still blame the exact JSON value.
constexpr std::string_view kTracksKey = "tracks";
constexpr std::string_view kTrackNamePrefix = "Track_";

// Axial neighbours of a pointy-top cell.
constexpr std::pair<int, int> kNeighbourSteps[] = {{1, 0},  {-1, 0}, {0, 1},
                                                   {0, -1}, {1, -1}, {-1, 1}};

// From (0, 0), the hex (1, -1) is a neighbour and (1, 1) is not. A hex is not its own neighbour,
// as no step is {0, 0}.
[[nodiscard]] bool AreNeighbours(HexCoordinates a, HexCoordinates b) noexcept {
    for (const auto& [dq, dr] : kNeighbourSteps)
        if (a.q + dq == b.q && a.r + dr == b.r)
            return true;
    return false;
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "(" + std::to_string(..).
[[nodiscard]] std::string Shown(HexCoordinates at) {
    std::string text(1, '(');
    text.append(std::to_string(at.q)).append(", ").append(std::to_string(at.r)).push_back(')');
    return text;
}

[[nodiscard]] HexCoordinates ReadCoordinates(const SchemaValue& value) {
    const std::vector<SchemaValue> pair = value.Array();
    // The length is checked before the two elements are indexed; a pair with a third number is
    // refused too.
    if (pair.size() != 2)
        value.Refuse("expected hex coordinates [q, r]");
    return {pair[0].Int(), pair[1].Int()};
}

using HexIndex = std::map<std::pair<int, int>, const HexData*>;

// The index points into island.hexes, so that vector must stay alive and unchanged while the index
// is in use. If two hexes share coordinates, emplace keeps the first.
[[nodiscard]] HexIndex IndexHexes(const IslandData& island) {
    HexIndex index;
    for (const HexData& hex : island.hexes)
        index.emplace(std::pair{hex.q, hex.r}, &hex);
    return index;
}

// Holds the island by reference and must not outlive it. One reader has to serve the whole
// section, because the check for repeated names depends on the entries read before.
class TrackReader {
  public:
    explicit TrackReader(const IslandData& island) : _island(island), _hexes(IndexHexes(island)) {}

    [[nodiscard]] TrackData Read(const SchemaValue& value, std::size_t position) {
        SchemaObject object = value.Object();
        TrackData track;
        // The default goes in first and is replaced when the file gives a name. The position
        // counts from 0, so the first unnamed entry in a file may be "Track_0".
        track.name = std::string(kTrackNamePrefix) + std::to_string(position);
        object.ReadOptional("name", track.name, [](const SchemaValue& v) { return v.String(); });
        // The default name passes this test, so a failure means that the file gave the name and
        // Required can fetch its value to blame.
        if (track.name.empty() || track.name.find('/') != std::string::npos)
            object.Required("name").Refuse("a track name is not empty and holds no '/'");
        const SchemaValue start = object.Required("start");
        const SchemaValue finish = object.Required("finish");
        track.start = ReadCoordinates(start);
        track.finish = ReadCoordinates(finish);
        // Without the key the list stays empty, and the start and finish hexes must then touch.
        // The loops below rely on roads[i] and track.roads[i] being the same hex.
        std::vector<SchemaValue> roads;
        if (const std::optional<SchemaValue> list = object.Optional("roads"))
            roads = list->Array();
        for (const SchemaValue& road : roads)
            track.roads.push_back(ReadCoordinates(road));
        const SchemaValue resType = object.Required("resType");
        track.resType = resType.Enum<ResourceType>();
        // Comes after the last key has been read, so that what is left over is unknown.
        object.RefuseUnknownKeys();

        CheckEnd(start, track.start, {BuildType::Converter, BuildType::Shop},
                 "the start hex holds no converter or shop");
        CheckEnd(finish, track.finish, {BuildType::Generator, BuildType::Converter},
                 "the finish hex holds no generator or converter");
        for (std::size_t i = 0; i < roads.size(); ++i) {
            const HexData& hex = HexAt(roads[i], track.roads[i]);
            if (hex.buildType != BuildType::none)
                roads[i].Refuse("a road hex holds no building");
            if (hex.region.empty())
                roads[i].Refuse("a road hex lies in a region, so the player can buy it");
        }
        CheckPath(track, start, roads, finish);
        if (!HasResourceTemplate(track.resType))
            resType.Refuse("no resource template for " + std::string(NameOf(track.resType)));
        // The map goes from name to JSON path, and a failed emplace leaves the earlier entry in
        // place for the message. Default names count as well: if entry 0 is called "Track_1" and
        // entry 1 has no name, entry 1 is refused.
        if (const auto [at, added] = _names.emplace(track.name, value.path()); !added)
            value.Refuse("a second track named \"" + track.name + "\" (first at " + at->second +
                         ")");
        return track;
    }

  private:
    // The returned reference is to the island's own hex, not a copy. Refuse must not return here,
    // as the line after it dereferences the search result.
    [[nodiscard]] const HexData& HexAt(const SchemaValue& value, HexCoordinates at) const {
        const auto found = _hexes.find({at.q, at.r});
        if (found == _hexes.end())
            value.Refuse("no hex at " + Shown(at));
        return *found->second;
    }

    void CheckEnd(const SchemaValue& value, HexCoordinates at,
                  std::initializer_list<BuildType> allowed, const std::string& problem) const {
        const HexData& hex = HexAt(value, at);
        for (const BuildType type : allowed)
            if (hex.buildType == type)
                return;
        value.Refuse(problem);
    }

    // Walks start, roads and finish as one sequence. With start (0, 0), road (1, 0) and finish (2,
    // 0) the path passes; without the road, (2, 0) is refused as not next to (0, 0).
    static void CheckPath(const TrackData& track, const SchemaValue& start,
                          const std::vector<SchemaValue>& roads, const SchemaValue& finish) {
        // The pointers refer to the caller's SchemaValue objects, which outlive this call.
        std::vector<std::pair<HexCoordinates, const SchemaValue*>> path;
        path.emplace_back(track.start, &start);
        for (std::size_t i = 0; i < roads.size(); ++i)
            path.emplace_back(track.roads[i], &roads[i]);
        path.emplace_back(track.finish, &finish);
        for (std::size_t i = 1; i < path.size(); ++i) {
            const auto& [at, value] = path[i];
            // Comparing with all earlier hexes also catches a finish equal to the start. It runs
            // before the neighbour test, so a hex listed twice in a row is reported as a repeat
            // and not as a gap.
            for (std::size_t j = 0; j < i; ++j)
                if (path[j].first == at)
                    value->Refuse("the path passes " + Shown(at) + " twice");
            if (!AreNeighbours(path[i - 1].first, at))
                value->Refuse(Shown(at) + " is not next to the hex before it on the path, " +
                              Shown(path[i - 1].first));
        }
    }

    [[nodiscard]] bool HasResourceTemplate(ResourceType type) const {
        for (const ResourceTemplateData& resource : _island.resources)
            if (resource.type == type)
                return true;
        return false;
    }

    const IslandData& _island;
    HexIndex _hexes;
    std::map<std::string, std::string> _names;
};

}  // namespace

std::vector<TrackData> ReadTracks(const IslandData& island) {
    std::vector<TrackData> tracks;
    // An island without the section has no tracks, which is not an error.
    if (island.tracks.is_null())
        return tracks;
    const SchemaValue section(island.tracks, ChildPath("", kTracksKey), island.source);
    TrackReader reader(island);
    const std::vector<SchemaValue> entries = section.Array();
    for (std::size_t i = 0; i < entries.size(); ++i)
        tracks.push_back(reader.Read(entries[i], i));
    return tracks;
}

}  // namespace hexisle
