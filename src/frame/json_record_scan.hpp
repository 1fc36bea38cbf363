// Reading record text back without building a tree, for text in exactly the form
// WriteRecordIndented writes (a full save of ten thousand hexes is read at every start).
// Anything else, even valid JSON laid out differently, is refused and left to the tree reader,
// whose tolerant rules then apply.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "frame/json_record_text.hpp"

namespace hexisle {

namespace json_scan_detail {

// Whether `count` bytes from `at` are all spaces, a word at a time; `count` is a multiple of
// four (whole indentation levels).
[[nodiscard]] inline bool AllSpaces(const char* at, std::size_t count) noexcept {
    constexpr std::uint64_t kEightSpaces = 0x2020202020202020ULL;
    constexpr std::uint32_t kFourSpaces = 0x20202020U;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, at + i, 8);
        if (word != kEightSpaces)
            return false;
    }
    if (i < count) {
        std::uint32_t word;
        std::memcpy(&word, at + i, 4);
        return word == kFourSpaces;
    }
    return true;
}

// Whether the N bytes at `at` are `expected`, in word loads of a size known at compile time
// (a call to memcmp for each member's name cost more than the comparison).
template <std::size_t N>
[[nodiscard]] inline bool SameBytes(const char* at, const std::array<char, N>& expected) noexcept {
    if constexpr (N >= 8) {
        std::uint64_t word;
        std::uint64_t want;
        for (std::size_t i = 0; i + 8 <= N; i += 8) {
            std::memcpy(&word, at + i, 8);
            std::memcpy(&want, expected.data() + i, 8);
            if (word != want)
                return false;
        }
        if constexpr (N % 8 != 0) {
            // The last word overlaps the one before it.
            std::memcpy(&word, at + N - 8, 8);
            std::memcpy(&want, expected.data() + N - 8, 8);
            return word == want;
        }
        return true;
    } else if constexpr (N >= 4) {
        std::uint32_t word;
        std::uint32_t want;
        std::memcpy(&word, at, 4);
        std::memcpy(&want, expected.data(), 4);
        if (word != want)
            return false;
        std::memcpy(&word, at + N - 4, 4);
        std::memcpy(&want, expected.data() + N - 4, 4);
        return word == want;
    } else {
        return std::memcmp(at, expected.data(), N) == 0;
    }
}

[[nodiscard]] constexpr bool IsDigit(char c) noexcept {
    return static_cast<unsigned char>(c - '0') < 10;
}

// Reads forward through the text; each check either consumes what it expects or leaves the
// position where it was. Fixed pieces are compared whole, as the writer copies them whole.
class Scanner {
  public:
    Scanner(std::string_view text, int maxDepth) noexcept
        : at_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

    template <std::size_t N>
    [[nodiscard]] bool Literal(const char (&expected)[N]) noexcept {
        return Fixed(expected, N - 1);
    }
    // A line break and the indentation of `depth` levels.
    [[nodiscard]] bool Line(int depth) noexcept {
        const std::size_t spaces = Spaces(depth);
        if (Left() < 1 + spaces || *at_ != '\n' || !AllSpaces(at_ + 1, spaces))
            return false;
        at_ += 1 + spaces;
        return true;
    }
    // What starts a member of a record whose members sit at `depth`: the break (the first
    // member's follows the brace, the others' a comma), the indentation and the quoted name with
    // its colon, made once per member at compile time.
    template <bool kFirst, std::size_t N>
    [[nodiscard]] bool Opening(int depth, const std::array<char, N>& quotedName) noexcept {
        constexpr std::size_t kBreak = kFirst ? 1 : 2;
        const std::size_t spaces = Spaces(depth);
        if (Left() < kBreak + spaces + N)
            return false;
        if constexpr (kFirst) {
            if (at_[0] != '\n')
                return false;
        } else {
            if (at_[0] != ',' || at_[1] != '\n')
                return false;
        }
        if (!AllSpaces(at_ + kBreak, spaces) || !SameBytes(at_ + kBreak + spaces, quotedName))
            return false;
        at_ += kBreak + spaces + N;
        return true;
    }
    // A name known only at run time, quoted and followed by its colon.
    [[nodiscard]] bool Name(std::string_view name) noexcept;
    // Signed or unsigned digits as the dump writes them; false outside [low, high].
    [[nodiscard]] bool Integer(long long low, unsigned long long high, bool& negative,
                               unsigned long long& magnitude) noexcept {
        const bool minus = at_ < end_ && *at_ == '-';
        const char* const first = at_ + (minus ? 1 : 0);
        // Nineteen digits never overflow 64 bits, so only a twentieth needs a check.
        constexpr std::size_t kSafeDigits = 19;
        const char* const safeEnd =
            static_cast<std::size_t>(end_ - first) > kSafeDigits ? first + kSafeDigits : end_;
        const char* digit = first;
        unsigned long long value = 0;
        for (; digit < safeEnd && IsDigit(*digit); ++digit)
            value = value * 10 + static_cast<unsigned long long>(*digit - '0');
        if (digit < end_ && IsDigit(*digit) && !LastDigit(digit, value))
            return false;
        const auto digits = static_cast<std::size_t>(digit - first);
        // JSON has no leading zeros; "-0" is left to the tree reader too.
        if (digits == 0 || (digits > 1 && *first == '0') || (minus && value == 0))
            return false;
        if (minus ? !(low < 0 && value - 1 <= static_cast<unsigned long long>(-(low + 1)))
                  : value > high)
            return false;
        negative = minus;
        magnitude = value;
        at_ = digit;
        return true;
    }
    // The same for integers of 32 bits or fewer: ten digits at most, so the value cannot
    // overflow on the way and the digits need no check of their own (a save reads four per hex).
    template <class M>
    requires(sizeof(M) <= 4) [[nodiscard]] bool SmallInteger(M& out) noexcept {
        constexpr std::ptrdiff_t kMaxDigits = std::numeric_limits<std::uint32_t>::digits10 + 1;
        const bool minus = at_ < end_ && *at_ == '-';
        const char* const first = at_ + (minus ? 1 : 0);
        // One digit past the most a value may have, to see that there are too many.
        const char* const stop = end_ - first > kMaxDigits ? first + kMaxDigits + 1 : end_;
        const char* digit = first;
        std::uint64_t value = 0;
        for (; digit < stop && IsDigit(*digit); ++digit)
            value = value * 10 + static_cast<std::uint64_t>(*digit - '0');
        const std::ptrdiff_t digits = digit - first;
        // JSON has no leading zeros; "-0" is left to the tree reader too.
        if (digits == 0 || digits > kMaxDigits || (digits > 1 && *first == '0') ||
            (minus && value == 0))
            return false;
        constexpr auto kMostBelowZero =
            static_cast<std::uint64_t>(-static_cast<std::int64_t>(std::numeric_limits<M>::min()));
        constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<M>::max());
        if (value > (minus ? kMostBelowZero : kMost))
            return false;
        out = minus ? static_cast<M>(-static_cast<std::int64_t>(value)) : static_cast<M>(value);
        at_ = digit;
        return true;
    }
    // Strings the dump copies unescaped only.
    [[nodiscard]] bool String(std::string& out);
    [[nodiscard]] bool Peek(char c) const noexcept { return at_ < end_ && *at_ == c; }
    // An opening bracket one level deeper; false beyond the depth the tree reader accepts.
    [[nodiscard]] bool Open(char bracket, int depth) noexcept {
        if (depth + 1 > maxDepth_ || !Peek(bracket))
            return false;
        ++at_;
        return true;
    }
    [[nodiscard]] bool AtEnd() const noexcept { return at_ == end_; }

  private:
    [[nodiscard]] static std::size_t Spaces(int depth) noexcept {
        return static_cast<std::size_t>(depth) * json_text_detail::kIndentWidth;
    }
    [[nodiscard]] std::size_t Left() const noexcept { return static_cast<std::size_t>(end_ - at_); }
    [[nodiscard]] bool Fixed(const char* expected, std::size_t size) noexcept {
        if (Left() < size || std::memcmp(at_, expected, size) != 0)
            return false;
        at_ += size;
        return true;
    }
    // Takes the twentieth digit at `digit` into `value`; false when it overflows or another
    // digit follows.
    [[nodiscard]] bool LastDigit(const char*& digit, unsigned long long& value) const noexcept;

    const char* at_;
    const char* end_;
    int maxDepth_;
};

template <JsonRecord T>
bool ScanRecord(Scanner& in, T& record, int depth);

template <class M>
bool ScanValue(Scanner& in, M& value, int depth) {
    using json_text_detail::PlainInteger;
    if constexpr (json_record_detail::IsOptional<M>::value) {
        if (in.Peek('n')) {
            value.reset();
            return in.Literal("null");
        }
        typename M::value_type inner{};
        if (!ScanValue(in, inner, depth))
            return false;
        value = std::move(inner);
        return true;
    } else if constexpr (std::is_enum_v<M>) {
        std::underlying_type_t<M> raw{};
        if (!ScanValue(in, raw, depth))
            return false;
        value = static_cast<M>(raw);
        return true;
    } else if constexpr (std::same_as<M, bool>) {
        if (in.Peek('t')) {
            value = true;
            return in.Literal("true");
        }
        value = false;
        return in.Literal("false");
    } else if constexpr (PlainInteger<M> && sizeof(M) <= 4) {
        return in.SmallInteger(value);
    } else if constexpr (PlainInteger<M>) {
        bool negative = false;
        unsigned long long magnitude = 0;
        if (!in.Integer(std::numeric_limits<M>::min(), std::numeric_limits<M>::max(), negative,
                        magnitude))
            return false;
        value = negative ? static_cast<M>(-static_cast<long long>(magnitude - 1) - 1)
                         : static_cast<M>(magnitude);
        return true;
    } else if constexpr (std::same_as<M, std::string>) {
        return in.String(value);
    } else if constexpr (JsonRecord<M>) {
        return ScanRecord(in, value, depth);
    } else if constexpr (json_text_detail::IsVector<M>::value) {
        using Item = typename M::value_type;
        if constexpr (JsonRecord<Item> || PlainInteger<Item> || std::is_enum_v<Item>) {
            if (!in.Open('[', depth))
                return false;
            M items;
            if (!in.Literal("]")) {
                do {
                    if (!in.Line(depth + 1))
                        return false;
                    Item& item = items.emplace_back();
                    if (!ScanValue(in, item, depth + 1))
                        return false;
                } while (in.Literal(","));
                if (!in.Line(depth) || !in.Literal("]"))
                    return false;
            }
            value = std::move(items);
            return true;
        } else {
            return false;
        }
    } else {
        // Floats and custom serializers: the tree reader's conversions decide.
        return false;
    }
}

// After the opening brace: the record's members in order, each on its own line.
template <JsonRecord T, std::size_t... I>
bool ScanMembers([[maybe_unused]] Scanner& in, [[maybe_unused]] T& record,
                 [[maybe_unused]] int depth, std::index_sequence<I...>) {
    return ((in.Opening<I == 0>(depth + 1, json_text_detail::MemberOpening<T, I>::kQuotedName) &&
             ScanValue(in, record.*(std::get<I>(T::JsonMembers()).member), depth + 1)) &&
            ...);
}

template <JsonRecord T>
bool ScanMembers(Scanner& in, T& record, int depth) {
    return ScanMembers(in, record, depth,
                       std::make_index_sequence<json_text_detail::kMemberCount<T>>{});
}

template <JsonRecord T>
bool ScanRecord(Scanner& in, T& record, int depth) {
    if constexpr (json_text_detail::HasRepeatedMember<T>()) {
        return false;
    } else {
        if (!in.Open('{', depth) || !ScanMembers(in, record, depth))
            return false;
        if constexpr (json_text_detail::kMemberCount < T >> 0)
            return in.Line(depth) && in.Literal("}");
        else
            return in.Literal("}");
    }
}

}  // namespace json_scan_detail

// Reads text written by WriteRecordIndented(record, extraName, extra) into `record` and
// `extra`. False for any other text; the record may then be partly read, so start afresh.
template <JsonRecord T, class Extra>
[[nodiscard]] bool ScanRecordIndented(std::string_view text, int maxDepth, T& record,
                                      std::string_view extraName, Extra& extra) {
    using namespace json_scan_detail;
    if (json_text_detail::HasRepeatedMember<T>(extraName))
        return false;
    Scanner in(text, maxDepth);
    if (!in.Open('{', 0) || !ScanMembers(in, record, 0))
        return false;
    constexpr bool kAny = json_text_detail::kMemberCount < T >> 0;
    return (kAny ? in.Literal(",") : true) && in.Line(1) && in.Name(extraName) &&
           ScanValue(in, extra, 1) && in.Literal("\n}") && in.AtEnd();
}

}  // namespace hexisle
