// Reading the values an edit request carries (hex coordinates, names, member sets), refusing
// ill-formed ones with EditError before the island is touched.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/json/json.hpp"

namespace hexisle {

struct GridCell {
    int q = 0;
    int r = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

[[nodiscard]] GridCell ReadCell(const Json& value, std::string_view what);
[[nodiscard]] Json CellJson(GridCell cell);
[[nodiscard]] std::string CellText(GridCell cell);
// The member `key` of `request`, which must be present.
[[nodiscard]] const Json& Member(const Json& request, std::string_view key);
[[nodiscard]] std::string ReadName(const Json& request, std::string_view key);
// The list section `key` of the document, made when absent.
[[nodiscard]] Json& ListSection(Json& document, std::string_view key);
// Copies the members of `set` into `target`; a null member takes the key away (the loader's
// default applies). Keys outside `allowed` are refused.
void SetMembers(Json& target, const Json& set, std::span<const std::string_view> allowed);

}  // namespace hexisle
