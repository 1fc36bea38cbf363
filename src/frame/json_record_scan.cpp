// The scanner's pieces: literals, indentation, names, integers and plain strings.
#include "frame/json_record_scan.hpp"

namespace hexisle::json_scan_detail {
namespace {

constexpr int kIndentWidth = 4;  // WriteIndented's

[[nodiscard]] bool IsPlain(char c) noexcept {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\';
}

}  // namespace

bool Scanner::Literal(std::string_view expected) noexcept {
    if (text_.substr(at_, expected.size()) != expected)
        return false;
    at_ += expected.size();
    return true;
}

bool Scanner::Indent(int depth) noexcept {
    const std::size_t spaces = static_cast<std::size_t>(depth) * kIndentWidth;
    if (text_.size() - at_ < spaces)
        return false;
    for (std::size_t i = 0; i < spaces; ++i)
        if (text_[at_ + i] != ' ')
            return false;
    at_ += spaces;
    return true;
}

bool Scanner::Name(std::string_view name) noexcept {
    return Literal("\"") && Literal(name) && Literal("\": ");
}

bool Scanner::Integer(long long low, unsigned long long high, bool& negative,
                      unsigned long long& magnitude) noexcept {
    negative = Literal("-");
    const std::size_t first = at_;
    magnitude = 0;
    constexpr unsigned long long kMax = std::numeric_limits<unsigned long long>::max();
    for (; at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; ++at_) {
        const auto digit = static_cast<unsigned long long>(text_[at_] - '0');
        if (magnitude > (kMax - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    const std::size_t digits = at_ - first;
    // JSON has no leading zeros; "-0" is left to the tree reader too.
    if (digits == 0 || (digits > 1 && text_[first] == '0') || (negative && magnitude == 0))
        return false;
    if (negative)
        return low < 0 && magnitude - 1 <= static_cast<unsigned long long>(-(low + 1));
    return magnitude <= high;
}

bool Scanner::String(std::string& out) {
    if (!Literal("\""))
        return false;
    const std::size_t first = at_;
    while (at_ < text_.size() && IsPlain(text_[at_]))
        ++at_;
    if (!Peek('"'))
        return false;
    out.assign(text_.substr(first, at_ - first));
    ++at_;
    return true;
}

}  // namespace hexisle::json_scan_detail
