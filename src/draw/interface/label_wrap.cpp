// Word wrapping with ImGui's own break finder, so the measured lines are the drawn ones.
#include "draw/interface/label_wrap.hpp"

#include <cstring>

#include <imgui.h>

namespace hexisle {
namespace {

// Splits a label into lines and measures each one with the font at the given size. WrapLabel
// returns the text whole when it fits; otherwise it walks a pointer through it, taking each break
// from ImGui, trimming the piece with TrimmedRight and measuring it with WidthOf. The lines are
// views into the caller's text, which must outlive them.
constexpr float kUnwrapped = 1e9f;

float WidthOf(const ImFont& font, float points, std::string_view text) {
    return font.CalcTextSizeA(points, kUnwrapped, 0.f, text.data(), text.data() + text.size()).x;
}

std::string_view TrimmedRight(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<LabelLine> WrapLabel(const ImFont& font, float points, std::string_view text,
                                 float width) {
    std::vector<LabelLine> lines;
    const float whole = WidthOf(font, points, text);
    // A text with line feeds measures as wide as its widest line, so fitting the width does not
    // yet mean a single line.
    if (width <= 0.f || (whole <= width && text.find('\n') == std::string_view::npos)) {
        lines.push_back({text, whole});
        return lines;
    }
    // The break finder wants a factor on the font's own size: 24 points from a 16 point font gives
    // 1.5.
    const float scale = points / font.FontSize;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while (at < end) {
        const char* next = font.CalcWordWrapPositionA(scale, at, end, width);
        const char* feed = static_cast<const char*>(std::memchr(at, '\n', next - at));
        if (feed)
            next = feed;
        // A word wider than the line still moves the break on.
        if (next == at)
            next = at + 1;
        const std::string_view line = TrimmedRight({at, static_cast<std::size_t>(next - at)});
        lines.push_back({line, WidthOf(font, points, line)});
        at = next;
        while (at < end && (*at == ' ' || *at == '\n')) {
            const bool wasFeed = *at == '\n';
            ++at;
            if (wasFeed)
                break;
        }
    }
    return lines;
}

}  // namespace hexisle
