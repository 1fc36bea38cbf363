// Finding a key written twice in one JSON object, which the parser would silently collapse.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hexisle {

// The JSON pointer of the first repeated key, or nothing. Text that is not JSON yields nothing;
// the parser reports that.
[[nodiscard]] std::optional<std::string> FindDuplicateJsonKey(std::string_view text);

}  // namespace hexisle
