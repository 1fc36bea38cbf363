// The island file's canonical text: members in the schema's order and one layout, so a file
// loaded and saved unchanged keeps its bytes and a small edit gives a small diff.
#pragma once

#include <string>

#include "platform/json/json.hpp"

namespace hexisle {

// Known members come in the schema's order, unknown ones after them as they stand. Lists of
// objects put one element on a line; every other value sits on one line. Ends with a newline.
[[nodiscard]] std::string FormatIslandFile(const Json& document);

// The document with its members in the canonical order (what FormatIslandFile prints).
[[nodiscard]] Json OrderIslandMembers(const Json& document);

}  // namespace hexisle
