// Reading record text back without building a tree, for text in exactly the form
// WriteRecordIndented writes (a full save of ten thousand hexes is read at every start).
// Anything else, even valid JSON laid out differently, is refused and left to the tree reader,
// whose tolerant rules then apply.
#pragma once

#include <concepts>
#include <cstddef>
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

class Scanner {
  public:
    Scanner(std::string_view text, int maxDepth) noexcept : text_(text), maxDepth_(maxDepth) {}

    [[nodiscard]] bool Literal(std::string_view expected) noexcept;
    [[nodiscard]] bool Indent(int depth) noexcept;
    [[nodiscard]] bool Name(std::string_view name) noexcept;
    // Signed or unsigned digits as the dump writes them; false outside [low, high].
    [[nodiscard]] bool Integer(long long low, unsigned long long high, bool& negative,
                               unsigned long long& magnitude) noexcept;
    // Strings the dump copies unescaped only.
    [[nodiscard]] bool String(std::string& out);
    [[nodiscard]] bool Peek(char c) const noexcept { return at_ < text_.size() && text_[at_] == c; }
    // An opening bracket one level deeper; false beyond the depth the tree reader accepts.
    [[nodiscard]] bool Open(char bracket, int depth) noexcept {
        return depth + 1 <= maxDepth_ && Literal(std::string_view(&bracket, 1));
    }
    [[nodiscard]] bool AtEnd() const noexcept { return at_ == text_.size(); }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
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
                    if (!in.Literal("\n") || !in.Indent(depth + 1))
                        return false;
                    Item& item = items.emplace_back();
                    if (!ScanValue(in, item, depth + 1))
                        return false;
                } while (in.Literal(","));
                if (!in.Literal("\n") || !in.Indent(depth) || !in.Literal("]"))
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
template <JsonRecord T>
bool ScanMembers(Scanner& in, T& record, bool& any, int depth) {
    return std::apply(
        [&](const auto&... field) {
            return ((in.Literal(std::exchange(any, true) ? ",\n" : "\n") && in.Indent(depth + 1) &&
                     in.Name(field.name) && ScanValue(in, record.*(field.member), depth + 1)) &&
                    ...);
        },
        T::JsonMembers());
}

template <JsonRecord T>
bool ScanRecord(Scanner& in, T& record, int depth) {
    if constexpr (json_text_detail::HasRepeatedMember<T>()) {
        return false;
    } else {
        if (!in.Open('{', depth))
            return false;
        bool any = false;
        if (!ScanMembers(in, record, any, depth))
            return false;
        return any ? in.Literal("\n") && in.Indent(depth) && in.Literal("}") : in.Literal("}");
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
    bool any = false;
    if (!in.Open('{', 0) || !ScanMembers(in, record, any, 0))
        return false;
    return in.Literal(any ? ",\n" : "\n") && in.Indent(1) && in.Name(extraName) &&
           ScanValue(in, extra, 1) && in.Literal("\n}") && in.AtEnd();
}

}  // namespace hexisle
