// The decoration tool on the document's props section.
#include "editor/props_creator.hpp"

#include <algorithm>

#include "content/prop_section.hpp"
#include "editor/edit_error.hpp"
#include "editor/hex_edits.hpp"

namespace hexisle {
namespace {

// Places decorations in the document's props section, with the chosen index and turn kept in the
// tool between calls. Choose and the two turns change only the tool; CreateProp writes its state
// into props.placed as a new entry. The static methods work on the document alone.
constexpr int kFullTurn = 360;

// Indexing adds a null member when "props" is missing, and that null is then filled in. The new
// propRef lists the same names PropRef gives for an island without one, so an index chosen earlier
// still means the same decoration.
Json& Props(Json& document) {
    Json& props = document["props"];
    if (props.is_null()) {
        props = Json::object();
        props["propRef"] = Json::array();
        for (const std::string_view name : kDecorNames)
            props["propRef"].push_back(std::string(name));
    }
    if (!props.is_object())
        throw EditError("\"props\" of the island is not an object");
    return props;
}

}  // namespace

std::vector<std::string> PropsCreator::PropRef(const Json& document) {
    std::vector<std::string> names;
    const auto props = document.find("props");
    if (props == document.end() || !props->is_object() || !props->contains("propRef")) {
        for (const std::string_view name : kDecorNames)
            names.emplace_back(name);
        return names;
    }
    // An entry that is not a string is kept as its Json text, so the later names keep their index.
    for (const Json& name : (*props)["propRef"])
        names.push_back(name.is_string() ? name.get<std::string>() : name.dump());
    return names;
}

void PropsCreator::SetPropRef(Json& document, const Json& names) {
    if (!names.is_array())
        throw EditError("\"propRef\": expected a list of decoration names");
    Props(document)["propRef"] = names;
}

void PropsCreator::ClearProps(Json& document) {
    if (document.contains("props") && document["props"].is_object())
        document["props"]["placed"] = Json::array();
}

// Both limits apply, and a refused index leaves the earlier choice in place. With 4 names the
// message says 0 to 3.
void PropsCreator::Choose(const Json& document, int index) {
    const int count = static_cast<int>(PropRef(document).size());
    if (index < 0 || index > kMaxPropIndex || index >= count)
        throw EditError("ind runs from 0 to " +
                        std::to_string(std::min(count, kMaxPropIndex + 1) - 1));
    ind_ = index;
}

void PropsCreator::TurnPropLeft() noexcept {
    angle_ = (angle_ + kTurnDegrees) % kFullTurn;
}

// The full turn is added first because % keeps a negative sign in C++: from 0 this gives 300, not
// -60.
void PropsCreator::TurnPropRight() noexcept {
    angle_ = (angle_ + kFullTurn - kTurnDegrees) % kFullTurn;
}

void PropsCreator::CreateProp(Json& document, GridCell cell) const {
    // Checked before Props is called, so a wrong cell does not leave a new props section behind.
    if (!FindHex(document, cell))
        throw EditError("no hex at " + CellText(cell));
    Json& props = Props(document);
    if (!props.contains("placed"))
        props["placed"] = Json::array();
    Json prop = {{"ind", ind_}, {"at", CellJson(cell)}};
    // An unturned decoration is written without an angle.
    if (angle_ != 0)
        prop["angle"] = angle_;
    props["placed"].push_back(std::move(prop));
}

}  // namespace hexisle
