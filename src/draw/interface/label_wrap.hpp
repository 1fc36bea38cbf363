// Breaking a screen label into the lines that fit its rectangle's width.
#pragma once

#include <string_view>
#include <vector>

struct ImFont;

namespace hexisle {

struct LabelLine {
    std::string_view text;  // a view into the label's text
    float width = 0.f;      // window points at the label's size
};

// Breaks at spaces and at line feeds; a word wider than `width` stands alone on its line. A
// label that fits, or a width of 0 or less, gives a single line.
[[nodiscard]] std::vector<LabelLine> WrapLabel(const ImFont& font, float points,
                                               std::string_view text, float width);

}  // namespace hexisle
