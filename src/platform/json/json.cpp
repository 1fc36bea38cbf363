// Indented writing and depth-limited parsing of JSON text.
#include "platform/json/json.hpp"

namespace hexisle {
namespace {

// Byte offset of the first bracket beyond maxDepth, or nothing. Brackets inside strings (with
// their escapes) do not count; unbalanced text is left for the parser to report.
std::optional<std::size_t> FindTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth)
                    return i;
                break;
            case ']':
            case '}':
                --depth;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string WriteIndented(const Json& value) {
    // A stray invalid UTF-8 byte in a name must not make the whole save unwritable.
    return value.dump(4, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseLimited(std::string_view text, int maxDepth, std::string* error) {
    if (const auto at = FindTooDeep(text, maxDepth)) {
        if (error) {
            *error = "JSON nested deeper than " + std::to_string(maxDepth) + " levels at byte " +
                     std::to_string(*at);
        }
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // Not only parse_error: a number beyond a double (1e400) is an out_of_range error, and
        // any of them means this text cannot be read.
        if (error)
            *error = e.what();
        return std::nullopt;
    }
}

}  // namespace hexisle
