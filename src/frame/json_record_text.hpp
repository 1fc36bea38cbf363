// JSON records as indented text straight from their member lists: the same bytes WriteIndented
// gives for the record's tree, without building the tree (a save of ten thousand hexes is
// rewritten on every frame that changes one).
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "frame/json_record.hpp"

namespace hexisle {

namespace json_text_detail {

// Nesting levels the indentation is cut from without a loop.
inline constexpr std::string_view kIndentSpaces =
    "                                                                ";
inline constexpr std::size_t kIndentWidth = 4;  // WriteIndented's
// The longest text of one scalar: a 64-bit integer with its sign, "false", "null".
inline constexpr std::size_t kScalarRoom = 24;

// A length guessed from an earlier one, a sixteenth over: room for a text that grew a little.
[[nodiscard]] constexpr std::size_t WithSlack(std::size_t length) noexcept {
    return length + length / 16;
}

// Text that grows in steps asked for up front, so each piece is copied without a check of its
// own; most pieces are literals of a known size, copied without a call.
class TextOut {
  public:
    // Writes over `memory` (an earlier text, say), whose characters are then not cleared first.
    explicit TextOut(std::size_t expected, std::string memory = {}) {
        const std::size_t least = expected < kLeast ? kLeast : expected;
        // Memory too small to write over would only be copied into a bigger block first.
        if (memory.capacity() >= least)
            text_ = std::move(memory);
        if (text_.size() < least)
            text_.resize(least);
    }

    // Where `count` more characters may be written.
    [[nodiscard]] char* Room(std::size_t count) {
        if (text_.size() - used_ < count)
            Grow(count);
        return text_.data() + used_;
    }
    // Keeps what was written up to `end`, a pointer into the last Room.
    void Commit(const char* end) noexcept { used_ = static_cast<std::size_t>(end - text_.data()); }
    [[nodiscard]] std::size_t size() const noexcept { return used_; }
    // Makes room for `count` more characters at once, ahead of many small pieces.
    void Reserve(std::size_t count) { (void)Room(count); }
    void Append(std::string_view piece) {
        char* at = Room(piece.size());
        std::memcpy(at, piece.data(), piece.size());
        Commit(at + piece.size());
    }
    [[nodiscard]] std::string Take() && {
        text_.resize(used_);
        return std::move(text_);
    }

  private:
    static constexpr std::size_t kLeast = 256;
    void Grow(std::size_t count);

    std::string text_;  // sized past what is written; `used_` ends the text
    std::size_t used_ = 0;
};

template <std::size_t N>
[[nodiscard]] inline char* Put(char* at, const std::array<char, N>& piece) noexcept {
    std::memcpy(at, piece.data(), N);
    return at + N;
}
template <std::size_t N>
[[nodiscard]] inline char* Put(char* at, const char (&literal)[N]) noexcept {
    std::memcpy(at, literal, N - 1);
    return at + N - 1;
}
// What PutIndent may write: shallow levels are one fixed copy of all the spaces at hand.
[[nodiscard]] constexpr std::size_t IndentRoom(int depth) noexcept {
    const std::size_t spaces = static_cast<std::size_t>(depth) * kIndentWidth;
    return spaces > kIndentSpaces.size() ? spaces : kIndentSpaces.size();
}
[[nodiscard]] inline char* PutIndent(char* at, int depth) noexcept {
    const std::size_t spaces = static_cast<std::size_t>(depth) * kIndentWidth;
    if (spaces <= kIndentSpaces.size())
        std::memcpy(at, kIndentSpaces.data(), kIndentSpaces.size());
    else
        std::memset(at, ' ', spaces);
    return at + spaces;
}
template <class Number>
[[nodiscard]] inline char* PutNumber(char* at, Number value) noexcept {
    // kScalarRoom holds every 64-bit integer, so the conversion cannot run out of room.
    return std::to_chars(at, at + kScalarRoom, value).ptr;
}

// Plain ASCII the dump copies as it is; anything else takes the library's escaping.
[[nodiscard]] constexpr bool NeedsNoEscape(std::string_view text) noexcept {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\')
            return false;
    }
    return true;
}

void AppendIndent(TextOut& out, int depth);
void AppendName(TextOut& out, std::string_view name);
void AppendString(TextOut& out, std::string_view text);
// Any other value: its tree written by WriteIndented, re-indented to `depth`.
void AppendTree(TextOut& out, const Json& value, int depth);

// Integers the tree stores as numbers; character types are left to the tree's own rules.
template <class T>
concept PlainInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                       !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                       !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class M>
struct ScalarOf {
    using type = M;
};
template <class M>
requires std::is_enum_v<M>
struct ScalarOf<M> {
    using type = std::underlying_type_t<M>;
};

// Values written within kScalarRoom, straight after their member's name.
template <class M>
concept ShortScalar = std::same_as < typename ScalarOf<M>::type,
bool > || PlainInteger<typename ScalarOf<M>::type>;

template <ShortScalar M>
[[nodiscard]] inline char* PutScalar(char* at, M value) noexcept {
    using S = typename ScalarOf<M>::type;
    const auto scalar = static_cast<S>(value);
    if constexpr (std::same_as<S, bool>) {
        return scalar ? Put(at, "true") : Put(at, "false");
    } else {
        return PutNumber(at, scalar);
    }
}

template <JsonRecord T>
void AppendRecord(TextOut& out, const T& record, int depth);

template <class M>
void AppendValue(TextOut& out, const M& value, int depth) {
    if constexpr (json_record_detail::IsOptional<M>::value) {
        if (value) {
            AppendValue(out, *value, depth);
        } else {
            out.Append("null");
        }
    } else if constexpr (ShortScalar<M>) {
        out.Commit(PutScalar(out.Room(kScalarRoom), value));
    } else if constexpr (std::same_as<M, std::string>) {
        AppendString(out, value);
    } else if constexpr (JsonRecord<M>) {
        AppendRecord(out, value, depth);
    } else if constexpr (IsVector<M>::value && !std::same_as<M, std::vector<bool>>) {
        if (value.empty()) {
            out.Append("[]");
            return;
        }
        const std::size_t room = 1 + 1 + IndentRoom(depth + 1);
        char* at = Put(out.Room(room), "[");
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::size_t before = out.size();
            out.Commit(PutIndent(Put(at, "\n"), depth + 1));
            AppendValue(out, value[i], depth + 1);
            // The first item's length, a little more, for each of the rest: a long list grows
            // its text once instead of doubling it step by step. The slack is a rewrite's, so
            // an unchanged list fits the room made for it instead of copying a megabyte to grow;
            // the bracket counted with the first item stands for the comma of the others.
            if (i == 0 && value.size() > 1) {
                const std::size_t itemSize = out.size() - before;
                out.Reserve(WithSlack(itemSize) * (value.size() - 1));
            }
            at = Put(out.Room(room), ",");
        }
        // The separator after the last item is overwritten.
        out.Commit(Put(PutIndent(Put(at - 1, "\n"), depth), "]"));
    } else {
        // Floats, custom serializers and other containers keep the tree's own formatting.
        Json tree;
        json_record_detail::WriteValue(tree, value);
        AppendTree(out, tree, depth);
    }
}

// A member written twice keeps its first place and its last value in the tree; the text
// writer would list it twice, so such records take the tree's way.
template <JsonRecord T>
[[nodiscard]] constexpr bool HasRepeatedMember(std::string_view extra = {}) {
    return std::apply(
        [&](const auto&... field) {
            const std::string_view names[] = {field.name..., extra};
            for (std::size_t i = 0; i < std::size(names); ++i)
                for (std::size_t j = i + 1; j < std::size(names); ++j)
                    if (!names[i].empty() && names[i] == names[j])
                        return true;
            return false;
        },
        T::JsonMembers());
}

template <JsonRecord T>
inline constexpr std::size_t kMemberCount = std::tuple_size_v<decltype(T::JsonMembers())>;

// What starts member I of T: the opening brace or the comma, a line break, and (after the
// indentation) its quoted name with the colon, made once at compile time.
template <JsonRecord T, std::size_t I>
struct MemberOpening {
    static constexpr std::string_view kName = std::get<I>(T::JsonMembers()).name;
    static constexpr bool kPlainName = NeedsNoEscape(kName);
    static constexpr std::array<char, 2> kBreak{I == 0 ? '{' : ',', '\n'};
    static constexpr auto kQuotedName = [] {
        std::array<char, kName.size() + 4> quoted{};
        quoted[0] = '"';
        for (std::size_t i = 0; i < kName.size(); ++i)
            quoted[i + 1] = kName[i];
        quoted[kName.size() + 1] = '"';
        quoted[kName.size() + 2] = ':';
        quoted[kName.size() + 3] = ' ';
        return quoted;
    }();
};

template <JsonRecord T, std::size_t I>
void AppendMember(TextOut& out, const T& record, int depth) {
    using Opening = MemberOpening<T, I>;
    using M = std::remove_cvref_t<decltype(record.*(std::get<I>(T::JsonMembers()).member))>;
    const M& value = record.*(std::get<I>(T::JsonMembers()).member);
    if constexpr (!Opening::kPlainName) {
        out.Commit(PutIndent(Put(out.Room(2 + IndentRoom(depth + 1)), Opening::kBreak), depth + 1));
        AppendName(out, Opening::kName);
        AppendValue(out, value, depth + 1);
    } else {
        char* at = out.Room(2 + IndentRoom(depth + 1) + Opening::kQuotedName.size() + kScalarRoom);
        at = Put(PutIndent(Put(at, Opening::kBreak), depth + 1), Opening::kQuotedName);
        if constexpr (ShortScalar<M>) {
            out.Commit(PutScalar(at, value));
        } else {
            out.Commit(at);
            AppendValue(out, value, depth + 1);
        }
    }
}

// The parameters go unused for a record without members.
template <JsonRecord T, std::size_t... I>
void AppendMembers([[maybe_unused]] TextOut& out, [[maybe_unused]] const T& record,
                   [[maybe_unused]] int depth, std::index_sequence<I...>) {
    (AppendMember<T, I>(out, record, depth), ...);
}

template <JsonRecord T>
void AppendMembers(TextOut& out, const T& record, int depth) {
    AppendMembers(out, record, depth, std::make_index_sequence<kMemberCount<T>>{});
}

inline void CloseObject(TextOut& out, bool any, int depth) {
    if (!any) {
        out.Append("{}");
        return;
    }
    out.Commit(Put(PutIndent(Put(out.Room(2 + IndentRoom(depth)), "\n"), depth), "}"));
}

template <JsonRecord T>
void AppendRecord(TextOut& out, const T& record, int depth) {
    if constexpr (HasRepeatedMember<T>()) {
        Json tree = Json::object();
        WriteMembers(tree, record);
        AppendTree(out, tree, depth);
    } else {
        AppendMembers(out, record, depth);
        CloseObject(out, kMemberCount<T> > 0, depth);
    }
}

}  // namespace json_text_detail

// WriteIndented of the record's tree, byte for byte.
template <JsonRecord T>
[[nodiscard]] std::string WriteRecordIndented(const T& record) {
    json_text_detail::TextOut out(0);
    json_text_detail::AppendRecord(out, record, 0);
    return std::move(out).Take();
}

// The same with one more member after the record's own, as `tree[extraName] = extraValue`
// would add it. `expectedSize` (the length of the last such text, say) is made room for at once;
// `memory` (a text no longer needed) is written over instead of fresh memory.
template <JsonRecord T, class Extra>
[[nodiscard]] std::string WriteRecordIndented(const T& record, std::string_view extraName,
                                              const Extra& extraValue, std::size_t expectedSize = 0,
                                              std::string memory = {}) {
    using namespace json_text_detail;
    if (HasRepeatedMember<T>(extraName)) {
        Json tree = Json::object();
        WriteMembers(tree, record);
        json_record_detail::WriteValue(tree[std::string(extraName)], extraValue);
        return WriteIndented(tree);
    }
    // A little over the expected length, so a record that grew a bit is not copied to grow.
    TextOut out(WithSlack(expectedSize), std::move(memory));
    AppendMembers(out, record, 0);
    out.Append(kMemberCount<T> > 0 ? ",\n" : "{\n");
    AppendIndent(out, 1);
    AppendName(out, extraName);
    AppendValue(out, extraValue, 1);
    CloseObject(out, true, 0);
    return std::move(out).Take();
}

}  // namespace hexisle
