// Reading and checking the island's placed decorations and its map description.
#include "content/prop_section.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "content/island_file_error.hpp"
#include "content/island_schema.hpp"
#include "content/kit_section.hpp"

namespace hexisle {
namespace {

// Turns the island file's decoration section into IslandData, and walks the map description
// without storing any of it. What a value can show by itself, such as its type or an unknown
// decoration name, is refused while reading, at the value that caused it. What depends on the rest
// of the island waits for CheckProps, which needs propRef, the placed decorations and the hexes to
// be filled in already. The readers ask for their keys by name and end with RefuseUnknownKeys, so
// a new key has to be read before that call.
constexpr std::string_view kPlacedPath = "/props/placed";
constexpr float kTurnDegrees = 60.f;

// Takes ind and the cell as they stand: neither their range nor the angle's step is tested until
// CheckProps runs.
[[nodiscard]] PlacedPropData ReadPlaced(const SchemaValue& value) {
    SchemaObject object = value.Object();
    PlacedPropData prop;
    prop.ind = object.Required("ind").Int();
    std::tie(prop.q, prop.r) = ReadCell(object.Required("at"));
    object.ReadOptional("angle", prop.angle, [](const SchemaValue& v) { return v.Float(); });
    object.RefuseUnknownKeys();
    return prop;
}

// Each value is converted only so that a wrong type or enum name is refused; the results are cast
// to void because nothing keeps them. Dropping one of these reads would leave its key unasked for
// when RefuseUnknownKeys runs.
void ReadHexDescription(const SchemaValue& element) {
    SchemaObject object = element.Object();
    static_cast<void>(ReadCell(object.Required("coord")));
    if (const std::optional<SchemaValue> resource = object.Optional("hexCoordRes"))
        static_cast<void>(ReadCell(*resource));
    if (const std::optional<SchemaValue> type = object.Optional("type"))
        static_cast<void>(type->Enum<HexType>());
    if (const std::optional<SchemaValue> state = object.Optional("state"))
        static_cast<void>(state->Enum<HexState>());
    if (const std::optional<SchemaValue> build = object.Optional("build_type"))
        static_cast<void>(build->Enum<BuildType>());
    for (const char* flag : {"haveProps", "haveBuildings", "haveTrash"})
        if (const std::optional<SchemaValue> value = object.Optional(flag))
            static_cast<void>(value->Bool());
    // Keys are matched letter for letter, timeAutoMinig included, so respelling one here changes
    // which files are accepted.
    for (const char* time : {"timeConverting", "timeMining", "timeAutoMinig", "timePurchase"})
        if (const std::optional<SchemaValue> value = object.Optional(time))
            static_cast<void>(value->Float());
    for (const char* cost : {"costPurchase", "costResource"})
        if (const std::optional<SchemaValue> value = object.Optional(cost))
            static_cast<void>(value->Int());
    object.RefuseUnknownKeys();
}

}  // namespace

// An unknown name gives kDecorNames.size(), one past the last index, so callers must compare
// before indexing: "Pines" gives 1, "pines" gives 5. The match is exact, case included.
std::size_t DecorModelOf(std::string_view name) noexcept {
    return static_cast<std::size_t>(std::find(kDecorNames.begin(), kDecorNames.end(), name) -
                                    kDecorNames.begin());
}

void ReadPropSection(const SchemaValue& section, IslandData& island) {
    SchemaObject object = section.Object();
    const SchemaValue names = object.Required("propRef");
    for (const SchemaValue& name : names.Array()) {
        // Stored before it is checked, so the lines below can use back(). Repeated names stay as
        // separate entries, because ind counts positions.
        island.propRef.push_back(name.String());
        if (DecorModelOf(island.propRef.back()) == kDecorNames.size()) {
            std::string known;
            for (const std::string_view decor : kDecorNames)
                known.append(known.empty() ? "" : ", ").append(decor);
            name.Refuse("unknown decoration \"" + island.propRef.back() + "\" (one of " + known +
                        ")");
        }
    }
    // kMaxPropIndex is the highest index, not a count: with 10, eleven names pass and a twelfth is
    // refused.
    if (island.propRef.size() > static_cast<std::size_t>(kMaxPropIndex) + 1)
        names.Refuse("at most " + std::to_string(kMaxPropIndex + 1) + " decorations");
    if (const std::optional<SchemaValue> placed = object.Optional("placed"))
        for (const SchemaValue& element : placed->Array())
            island.props.push_back(ReadPlaced(element));
    object.RefuseUnknownKeys();
}

void ReadSaveMapSection(const SchemaValue& section) {
    SchemaObject object = section.Object();
    for (const SchemaValue& element : object.Required("hexDatas").Array())
        ReadHexDescription(element);
    object.RefuseUnknownKeys();
}

// Stops at the first problem, testing ind, then the cell, then the angle of each decoration in
// file order. Two decorations on one hex are accepted.
void CheckProps(const IslandData& island) {
    std::set<std::pair<int, int>> hexes;
    for (const HexData& hex : island.hexes)
        hexes.emplace(hex.q, hex.r);
    for (std::size_t i = 0; i < island.props.size(); ++i) {
        const PlacedPropData& prop = island.props[i];
        // The path carries the element's index, and refuse adds the key, so the error points at
        // one value of one decoration.
        const std::string at = ChildPath(std::string(kPlacedPath), i);
        const auto refuse = [&](std::string_view key, const std::string& problem) {
            throw IslandFileError(island.source, ChildPath(at, key), problem);
        };
        // With three names in propRef, 0 to 2 pass while -1 and 3 are refused; with an empty
        // propRef every placed decoration is refused.
        if (prop.ind < 0 || static_cast<std::size_t>(prop.ind) >= island.propRef.size())
            refuse("ind", "no decoration " + std::to_string(prop.ind) + " in propRef (it holds " +
                              std::to_string(island.propRef.size()) + ")");
        if (!hexes.contains({prop.q, prop.r}))
            refuse("at",
                   "no hex at (" + std::to_string(prop.q) + ", " + std::to_string(prop.r) + ")");
        // Negative angles and those beyond a full turn pass if they are whole steps: -120 leaves
        // -0, which equals 0, and 420 leaves 0, but 90 leaves 30 and is refused.
        if (!std::isfinite(prop.angle) || std::fmod(prop.angle, kTurnDegrees) != 0.f)
            refuse("angle", "a decoration turns in steps of 60 degrees");
    }
}

}  // namespace hexisle
