// The scanner's colder pieces: names known at run time, the twentieth digit and plain strings.
#include "frame/json_record_scan.hpp"

namespace hexisle::json_scan_detail {
namespace {

// Accepts the same bytes as NeedsNoEscape on the writing side; the two must change together, or
// text would be read differently from how it was written.
[[nodiscard]] bool IsPlain(char c) noexcept {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\';
}

}  // namespace

bool Scanner::Name(std::string_view name) noexcept {
    // The four extra bytes are two quotes, a colon and a space, so the reads through after[2] stay
    // inside the text.
    if (Left() < name.size() + 4 || at_[0] != '"' ||
        std::memcmp(at_ + 1, name.data(), name.size()) != 0)
        return false;
    const char* const after = at_ + 1 + name.size();
    if (after[0] != '"' || after[1] != ':' || after[2] != ' ')
        return false;
    at_ = after + 3;
    return true;
}

bool Scanner::LastDigit(const char*& digit, unsigned long long& value) const noexcept {
    constexpr unsigned long long kMax = std::numeric_limits<unsigned long long>::max();
    const auto last = static_cast<unsigned long long>(*digit - '0');
    // Rearranged so the test itself cannot wrap: after 1844674407370955161, a last digit of 5 fits
    // exactly and 6 is refused.
    if (value > (kMax - last) / 10)
        return false;
    value = value * 10 + last;
    ++digit;
    return !(digit < end_ && IsDigit(*digit));
}

bool Scanner::String(std::string& out) {
    if (!Peek('"'))
        return false;
    const char* const first = at_ + 1;
    const char* last = first;
    while (last < end_ && IsPlain(*last))
        ++last;
    // A backslash, control or non-ASCII byte also stops the loop, and is refused before out or at_
    // changes.
    if (last == end_ || *last != '"')
        return false;
    out.assign(first, last);
    at_ = last + 1;
    return true;
}

}  // namespace hexisle::json_scan_detail
