// The scalar pieces of record text, written as the JSON library's indented dump writes them.
#include "frame/json_record_text.hpp"

#include <algorithm>
#include <charconv>

namespace hexisle::json_text_detail {
namespace {

constexpr int kIndentWidth = 4;  // WriteIndented's

// Plain ASCII the dump copies as it is; anything else takes the library's escaping.
[[nodiscard]] bool NeedsNoEscape(std::string_view text) noexcept {
    return std::ranges::all_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\';
    });
}

template <class Number>
void AppendNumber(std::string& out, Number value) {
    char digits[24];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, end);
}

}  // namespace

void AppendIndent(std::string& out, int depth) {
    for (std::size_t spaces = static_cast<std::size_t>(depth) * kIndentWidth; spaces > 0;) {
        const std::size_t chunk = std::min(spaces, kIndentSpaces.size());
        out.append(kIndentSpaces.substr(0, chunk));
        spaces -= chunk;
    }
}

void AppendString(std::string& out, std::string_view text) {
    if (!NeedsNoEscape(text)) {
        AppendTree(out, Json(std::string(text)), 0);
        return;
    }
    out += '"';
    out.append(text);
    out += '"';
}

void AppendName(std::string& out, std::string_view name) {
    AppendString(out, name);
    out += ": ";
}

void AppendInteger(std::string& out, long long value) {
    AppendNumber(out, value);
}

void AppendUnsigned(std::string& out, unsigned long long value) {
    AppendNumber(out, value);
}

void AppendTree(std::string& out, const Json& value, int depth) {
    const std::string text = WriteIndented(value);
    if (depth == 0) {
        out += text;
        return;
    }
    // The dump escapes newlines inside strings, so every raw one starts a line to indent.
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        out.append(text, from, at + 1 - from);
        AppendIndent(out, depth);
        from = at + 1;
    }
    out.append(text, from);
}

}  // namespace hexisle::json_text_detail
