// The shape scan without limits: a repeated key is the only problem it can find.
#include "content/duplicate_json_keys.hpp"

#include <utility>

#include "platform/json/json_shape_scan.hpp"

namespace hexisle {

std::optional<std::string> FindDuplicateJsonKey(std::string_view text) {
    if (std::optional<JsonShapeProblem> found = FindJsonShapeProblem(text))
        return std::move(found->pointer);
    return std::nullopt;
}

}  // namespace hexisle
