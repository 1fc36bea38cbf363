// The scalar pieces of record text, written as the JSON library's indented dump writes them.
#include "frame/json_record_text.hpp"

#include <algorithm>

namespace hexisle::json_text_detail {

void TextOut::Grow(std::size_t count) {
    // Doubling keeps the copies of a long text to a few.
    text_.resize(std::max(text_.size() * 2, used_ + count));
}

void AppendIndent(TextOut& out, int depth) {
    out.Commit(PutIndent(out.Room(IndentRoom(depth)), depth));
}

void AppendString(TextOut& out, std::string_view text) {
    if (!NeedsNoEscape(text)) {
        AppendTree(out, Json(std::string(text)), 0);
        return;
    }
    char* at = out.Room(text.size() + 2);
    *at++ = '"';
    std::memcpy(at, text.data(), text.size());
    at += text.size();
    *at++ = '"';
    out.Commit(at);
}

void AppendName(TextOut& out, std::string_view name) {
    AppendString(out, name);
    out.Append(": ");
}

void AppendTree(TextOut& out, const Json& value, int depth) {
    const std::string text = WriteIndented(value);
    if (depth == 0) {
        out.Append(text);
        return;
    }
    // The dump escapes newlines inside strings, so every raw one starts a line to indent.
    const std::string_view rest(text);
    std::size_t from = 0;
    for (std::size_t at = rest.find('\n'); at != std::string_view::npos;
         at = rest.find('\n', from)) {
        out.Append(rest.substr(from, at + 1 - from));
        AppendIndent(out, depth);
        from = at + 1;
    }
    out.Append(rest.substr(from));
}

}  // namespace hexisle::json_text_detail
