// Request values read with messages that name what was wrong.
#include "editor/edit_values.hpp"

#include <algorithm>

#include "editor/edit_error.hpp"

namespace hexisle {

// Turns JSON values into cells, names and sections, and throws EditError naming the key or label
// at fault. ReadName builds on Member for presence and adds its own type test. ListSection and
// SetMembers are the two that write to the JSON they are given.
GridCell ReadCell(const Json& value, std::string_view what) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
        !value[1].is_number_integer())
        throw EditError(std::string(what) + ": expected hex coordinates [q, r]");
    return {value[0].get<int>(), value[1].get<int>()};
}

Json CellJson(GridCell cell) {
    return Json::array({cell.q, cell.r});
}

std::string CellText(GridCell cell) {
    std::string text(1, '(');
    text.append(std::to_string(cell.q)).append(", ").append(std::to_string(cell.r));
    text.push_back(')');
    return text;
}

// The reference points into the request and lasts no longer than it. A member holding null counts
// as present.
const Json& Member(const Json& request, std::string_view key) {
    const auto it = request.find(key);
    if (it == request.end())
        throw EditError("missing \"" + std::string(key) + "\"");
    return *it;
}

std::string ReadName(const Json& request, std::string_view key) {
    const Json& value = Member(request, key);
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        throw EditError("\"" + std::string(key) + "\": expected a name");
    return value.get<std::string>();
}

Json& ListSection(Json& document, std::string_view key) {
    // Indexing adds a null for an absent key, which then becomes an empty list.
    Json& section = document[std::string(key)];
    if (section.is_null())
        section = Json::array();
    if (!section.is_array())
        throw EditError("\"" + std::string(key) + "\" of the island is not a list");
    return section;
}

void SetMembers(Json& target, const Json& set, std::span<const std::string_view> allowed) {
    if (!set.is_object())
        throw EditError("\"set\": expected an object of members");
    // All keys are checked before any is written, so one refused key leaves the target untouched.
    for (const auto& [key, value] : set.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            throw EditError("\"" + key + "\" cannot be set here");
    for (const auto& [key, value] : set.items()) {
        // Erasing a key the target lacks does nothing.
        if (value.is_null())
            target.erase(key);
        else
            target[key] = value;
    }
}

}  // namespace hexisle
