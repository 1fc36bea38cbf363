// A pass over JSON text that finds what the parsed tree would hide or what would be too costly to
// build: a key given twice in one object, a container holding more values than its reader takes.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace hexisle {

struct JsonShapeLimits {
    // Values one array or object may hold (members for an object).
    std::size_t maxElements = std::numeric_limits<std::size_t>::max();
    // Beyond it the scan gives up and leaves the text to the parser's own depth check.
    int maxDepth = std::numeric_limits<int>::max();
};

struct JsonShapeProblem {
    std::string pointer;  // JSON pointer of the repeated key or the overfull container
    std::string problem;
};

// The first problem in document order, or nothing. Text that is not JSON yields nothing; the
// parser reports that. No tree is built and the scan stops at the first problem, so a container
// of millions of values costs no more than its first maxElements.
[[nodiscard]] std::optional<JsonShapeProblem> FindJsonShapeProblem(
    std::string_view text, const JsonShapeLimits& limits = {});

// `path` with one more reference token, escaped as JSON pointers want.
[[nodiscard]] std::string JsonPointerChild(const std::string& path, std::string_view key);
[[nodiscard]] std::string JsonPointerChild(const std::string& path, std::size_t index);

}  // namespace hexisle
