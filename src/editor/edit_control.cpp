// The editor's requests, each on the edited island or its tools.
#include "editor/edit_control.hpp"

#include <array>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "editor/edit_error.hpp"
#include "editor/hex_edits.hpp"
#include "editor/map_description.hpp"
#include "editor/region_edits.hpp"
#include "editor/route_edits.hpp"

namespace hexisle {
namespace {

// Sections of the island a blank one keeps: what buildings, resources and the worker are.
constexpr auto kCatalogue = std::to_array<std::string_view>(
    {"formatVersion", "cellSize", "startCoins", "worker", "followCamera", "resources", "poolGroups",
     "buildings", "upgradeTables", "store", "offers", "ads"});
// What set_island may change; SetMembers refuses every other key, so regions and hexes are reached
// only through their own requests.
constexpr auto kIslandMembers = std::to_array<std::string_view>(
    {"cellSize", "startCoins", "worker", "followCamera", "store", "offers", "ads"});
// Used when play_test gives no "minutes".
constexpr double kPlayTestMinutes = 30.0;

Json Refusal(const std::string& error) {
    return {{"ok", false}, {"error", error}};
}

// The test is on the JSON type, so 3 passes while 3.0 and "3" are refused.
int ReadInt(const Json& request, std::string_view key) {
    const Json& value = Member(request, key);
    if (!value.is_number_integer())
        throw EditError("\"" + std::string(key) + "\": expected a whole number");
    return value.get<int>();
}

// The key doubles as the label in ReadCell's message, so a bad "for" or "on" of place_kit is named
// as such.
GridCell At(const Json& request, std::string_view key = "at") {
    return ReadCell(Member(request, key), key);
}

// An absent member and an explicit null both come back as null, so the edits cannot tell them
// apart.
Json Optional(const Json& request, std::string_view key) {
    const auto it = request.find(key);
    return it == request.end() ? Json() : *it;
}

// An absent member gives an empty path.
std::filesystem::path OptionalPath(const Json& request, std::string_view key) {
    const auto it = request.find(key);
    if (it == request.end())
        return {};
    // An empty string is refused rather than returned, since an empty path already means "absent"
    // to the callers; Save would otherwise write over the island's own file.
    if (!it->is_string() || it->get_ref<const std::string&>().empty())
        throw EditError("\"" + std::string(key) + "\": expected a path");
    return it->get<std::string>();
}

// One bad cell refuses the whole path. An empty list passes here and reaches DrawTrack as no
// cells.
std::vector<GridCell> ReadPath(const Json& request) {
    const Json& path = Member(request, "path");
    if (!path.is_array())
        throw EditError("\"path\": expected a list of hex coordinates");
    std::vector<GridCell> cells;
    for (const Json& cell : path)
        cells.push_back(ReadCell(cell, "path"));
    return cells;
}

// A blank island: the catalogue kept, and a grid of inert hexes to paint regions on.
void MakeBlank(Json& document, int radius) {
    // Starting from an empty object drops every section that kCatalogue does not name.
    Json blank = Json::object();
    for (const std::string_view key : kCatalogue)
        if (const auto it = document.find(key); it != document.end())
            blank[std::string(key)] = *it;
    // The worker's start and the store's hex belong to the old grid, so they go while the rest of
    // both sections stays.
    if (blank.contains("worker") && blank["worker"].is_object())
        blank["worker"].erase("start");
    if (blank.contains("store") && blank["store"].is_object())
        blank["store"].erase("hex");
    blank["regions"] = Json::array();
    blank["hexes"] = Json::array();
    FillGrid(blank, radius);
    document = std::move(blank);
}

// The edits that need nothing but the request: the command, what undo names, the edit.
struct ChangeRequest {
    // Compared whole with the request's "cmd"; the first match in the table wins.
    std::string_view cmd;
    // Stored with the undo step and given back as "undo" or "redo" in later answers.
    std::string_view what;
    // A plain function pointer, so the lambdas capture nothing. Edits that need the control's own
    // state, such as create_prop, are handled in Dispatch instead.
    void (*edit)(const Json& request, Json& document);
};

// Each entry reads its arguments inside the edit, which runs on a copy of the document. A missing
// or ill-formed member therefore throws before the copy is taken over, and no undo step is
// recorded.
const ChangeRequest kChangeRequests[] = {
    {"add_hex", "add hex", [](const Json& q, Json& d) { AddHex(d, At(q), Optional(q, "set")); }},
    {"remove_hex", "remove hex", [](const Json& q, Json& d) { RemoveHex(d, At(q)); }},
    {"set_hex", "set hex", [](const Json& q, Json& d) { SetHex(d, At(q), Member(q, "set")); }},
    {"fill_grid", "fill grid", [](const Json& q, Json& d) { FillGrid(d, ReadInt(q, "radius")); }},
    {"new_island", "new island",
     [](const Json& q, Json& d) { MakeBlank(d, ReadInt(q, "radius")); }},
    {"set_island", "set island",
     [](const Json& q, Json& d) { SetMembers(d, Member(q, "set"), kIslandMembers); }},
    {"add_region", "add region",
     [](const Json& q, Json& d) { AddRegion(d, ReadName(q, "name"), Optional(q, "set")); }},
    {"set_region", "set region",
     [](const Json& q, Json& d) { SetRegion(d, ReadName(q, "name"), Member(q, "set")); }},
    {"rename_region", "rename region",
     [](const Json& q, Json& d) { RenameRegion(d, ReadName(q, "name"), ReadName(q, "to")); }},
    {"move_region", "move region",
     [](const Json& q, Json& d) { MoveRegion(d, ReadName(q, "name"), ReadInt(q, "index")); }},
    {"remove_region", "remove region",
     [](const Json& q, Json& d) { RemoveRegion(d, ReadName(q, "name")); }},
    {"place_kit", "place kit",
     [](const Json& q, Json& d) { PlaceKit(d, At(q, "for"), At(q, "on")); }},
    {"remove_kit", "remove kit", [](const Json& q, Json& d) { RemoveKit(d, At(q, "for")); }},
    {"draw_track", "draw track",
     [](const Json& q, Json& d) {
         DrawTrack(d, ReadName(q, "name"), ReadPath(q), ReadName(q, "resType"));
     }},
    {"remove_track", "remove track",
     [](const Json& q, Json& d) { RemoveTrack(d, ReadName(q, "name")); }},
    {"set_prop_ref", "set propRef",
     [](const Json& q, Json& d) { PropsCreator::SetPropRef(d, Member(q, "propRef")); }},
    {"clear_props", "clear props", [](const Json&, Json& d) { PropsCreator::ClearProps(d); }},
};

}  // namespace

// Neither the island nor the runs are owned; both must outlive the control.
EditControl::EditControl(EditedIsland& island, EditorRuns* runs) : island_(island), runs_(runs) {}

// The default dump writes no line breaks and escapes those within strings, which keeps an answer
// to one line.
std::string EditControl::Handle(std::string_view line) {
    // The false turns parse exceptions off; bad text gives a discarded value, tested next.
    const Json request = Json::parse(line, nullptr, false);
    if (request.is_discarded() || !request.is_object())
        return Refusal("a request is one JSON object").dump();
    return Run(request).dump();
}

Json EditControl::Run(const Json& request) {
    const auto command = request.find("cmd");
    if (command == request.end() || !command->is_string())
        return Refusal("a request names its \"cmd\"");
    // EditError and Json::exception both derive from std::exception, so their handlers must come
    // before the general one, or their own wording would be lost.
    try {
        return Dispatch(command->get<std::string>(), request);
    } catch (const EditError& error) {
        return Refusal(error.what());
    } catch (const Json::exception& error) {
        return Refusal(std::string("the island's JSON does not fit the edit: ") + error.what());
    } catch (const std::exception& error) {
        // A run that could not be made (its store, its folder) ends the request, not the editor.
        return Refusal(error.what());
    }
}

// Requests fall into three kinds. Queries only read; edits go through Change and get an undo step;
// choosing or turning a prop and selecting a hex alter only this control, so undo does not take
// them back.
Json EditControl::Dispatch(const std::string& command, const Json& request) {
    if (command == "state")
        return State();
    if (command == "document")
        return {{"ok", true}, {"document", island_.document()}};
    if (command == "hex" || command == "select") {
        const GridCell cell = At(request);
        const Json* hex = FindHex(island_.document(), cell);
        if (!hex)
            throw EditError("no hex at " + CellText(cell));
        // Set only once the hex is found, so a refused select keeps the earlier selection.
        if (command == "select")
            selected_ = cell;
        return {{"ok", true}, {"hex", *hex}};
    }
    // Capturing by reference works because the edit runs before Change returns.
    for (const ChangeRequest& change : kChangeRequests)
        if (command == change.cmd)
            return Change(std::string(change.what),
                          [&](Json& document) { change.edit(request, document); });
    if (command == "choose_prop") {
        props_.Choose(island_.document(), ReadInt(request, "ind"));
        return State();
    }
    if (command == "turn_prop_left" || command == "turn_prop_right") {
        command == "turn_prop_left" ? props_.TurnPropLeft() : props_.TurnPropRight();
        return State();
    }
    if (command == "create_prop")
        return Change("create prop", [&](Json& d) { props_.CreateProp(d, At(request)); });
    if (command == "describe_map") {
        // Described before the change starts, since it needs the checked island and ValidIsland
        // throws while there are problems. The result is then stored in the document like any
        // other edit, so it can be undone.
        const Json description = DescribeMap(*ValidIsland("described"));
        return Change("describe map", [&](Json& d) { d["saveMap"] = description; });
    }
    if (command == "undo" || command == "redo") {
        const bool done = command == "undo" ? island_.Undo() : island_.Redo();
        if (!done)
            throw EditError("nothing to " + command);
        return Status();
    }
    if (command == "save")
        return Save(request);
    if (command == "play_test" || command == "balance") {
        // Tested before the island is, so an editor without runs gives this answer even when the
        // island has problems.
        if (!runs_)
            throw EditError("this editor runs no game");
        // The shared pointer keeps this island alive for the run even if the control's island is
        // replaced.
        const auto island = ValidIsland("played");
        if (command == "balance")
            return {{"ok", true}, {command, runs_->Balance(island, OptionalPath(request, "out"))}};
        const auto minutes = request.find("minutes");
        // Fractions are welcome: 0.5 passes, while 0, -1 and "5" are refused.
        if (minutes != request.end() && (!minutes->is_number() || minutes->get<double>() <= 0.0))
            throw EditError("\"minutes\": expected a positive number");
        // The command names the result, as in {"ok":true,"play_test":...}.
        return {{"ok", true},
                {command, runs_->PlayTest(island, minutes != request.end() ? minutes->get<double>()
                                                                           : kPlayTestMinutes)}};
    }
    if (command == "quit") {
        // Only a flag: this request is still answered, and RunEditControl stops before reading the
        // next line.
        quit_ = true;
        return {{"ok", true}};
    }
    throw EditError("unknown cmd \"" + command + "\"");
}

// If the edit throws, the exception goes on to Run and becomes a refusal. An edit that leaves the
// island with problems still succeeds: "ok" is true and "valid" false.
Json EditControl::Change(const std::string& what, const std::function<void(Json&)>& edit) {
    island_.Change(what, edit);
    return Status();
}

Json EditControl::Status() const {
    Json problems = Json::array();
    for (const IslandProblem& problem : island_.problems())
        problems.push_back({{"path", problem.path}, {"problem", problem.problem}});
    return {{"ok", true},
            {"valid", island_.valid()},
            {"problems", std::move(problems)},
            {"undo", island_.history().nextUndo()},
            {"redo", island_.history().nextRedo()}};
}

// Adds to Status what a client needs to draw the editor afresh. The document may be open with
// problems, so missing sections are allowed for: no "hexes" counts as 0, and "regions" that is no
// list gives an empty one.
Json EditControl::State() const {
    Json state = Status();
    const Json& document = island_.document();
    state["file"] = island_.file().string();
    state["unsaved"] = island_.unsaved();
    state["hexes"] = document.contains("hexes") ? document["hexes"].size() : 0;
    Json regions = Json::array();
    if (document.contains("regions") && document["regions"].is_array())
        for (const Json& region : document["regions"])
            regions.push_back(region.value("name", std::string()));
    state["regions"] = std::move(regions);
    // Null while nothing is selected.
    state["selected"] = selected_ ? CellJson(*selected_) : Json();
    state["propRef"] = PropsCreator::PropRef(document);
    state["ind"] = props_.ind();
    state["propTempAngle"] = props_.propTempAngle();
    return state;
}

// Saving to a named file leaves the island's own file and its unsaved mark as they were; the
// answer's "file" is the one written.
Json EditControl::Save(const Json& request) {
    const std::filesystem::path file = OptionalPath(request, "file");
    if (file.empty())
        island_.Save();
    else
        island_.SaveAs(file);
    Json answer = Status();
    answer["file"] = file.empty() ? island_.file().string() : file.string();
    return answer;
}

// forWhat ends the message, as in "cannot be played".
std::shared_ptr<const IslandData> EditControl::ValidIsland(std::string_view forWhat) const {
    if (!island_.valid())
        throw EditError("the island has problems and cannot be " + std::string(forWhat));
    return island_.island();
}

int RunEditControl(EditControl& control, std::istream& in, std::ostream& out) {
    std::string line;
    // The quit flag is tested first, so after a quit the loop does not wait for another line.
    while (!control.quitRequested() && std::getline(in, line)) {
        // Blank lines, and the lone \r of a Windows line ending, get no answer.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        // Flushed each time, since a client on a pipe may wait for this answer before sending
        // more.
        out << control.Handle(line) << '\n' << std::flush;
    }
    return 0;
}

}  // namespace hexisle
