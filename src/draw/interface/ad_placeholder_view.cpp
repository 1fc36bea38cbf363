// The advertisement stand-in drawn with ImGui shapes in the interface font.
#include "draw/interface/ad_placeholder_view.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <imgui.h>

#include "draw/interface/im_color.hpp"
#include "platform/ui/type_scale.hpp"

namespace hexisle {
namespace {

constexpr glm::vec2 kCardSize{560.f, 420.f};
constexpr float kCardWindowShare = 0.85f;  // the card never fills more of a small window
constexpr glm::vec2 kCloseSize{128.f, 52.f};
constexpr float kInset = 16.f;
constexpr float kRounding = 18.f;
constexpr float kBarHeight = 12.f;
constexpr auto kTitlePoints = static_cast<float>(TypeScale::kTitle);
constexpr auto kLinePoints = static_cast<float>(TypeScale::kBody);
constexpr float kTitleRow = 0.30f;  // of the card's height, from its top
constexpr float kKindRow = 0.52f;
constexpr float kCountdownRow = 0.70f;

constexpr Color kBackdrop{0.f, 0.f, 0.f, 0.85f};
constexpr Color kCard{0.05f, 0.06f, 0.10f, 1.f};
constexpr Color kCloseButton{0.45f, 0.45f, 0.50f, 1.f};
constexpr Color kBarTrack{0.20f, 0.20f, 0.25f, 1.f};
constexpr Color kBarFill{0.95f, 0.62f, 0.12f, 1.f};

constexpr const char* kTitle = "Advertisement";
constexpr const char* kRewardedKind = "Rewarded video";
constexpr const char* kInterstitialKind = "Interstitial";
constexpr const char* kClosesIn = "Closes in ";
constexpr const char* kSecondsUnit = " s";
constexpr const char* kCloseLabel = "Close";

// The layout is computed in glm vectors; ImGui's draw calls take their own type.
ImVec2 Im(glm::vec2 p) {
    return {p.x, p.y};
}

void CentredText(ImDrawList& list, ImFont* font, float points, glm::vec2 centre,
                 const std::string& text) {
    // The huge width limit and the zero wrap width measure the text as a single line. Half of that
    // size is then taken off the centre to get the top left corner AddText expects.
    const ImVec2 size = font->CalcTextSizeA(points, 1e9f, 0.f, text.c_str());
    list.AddText(font, points, Im(centre - glm::vec2(size.x, size.y) * 0.5f),
                 ToImColor(kAdPlaceholderText), text.c_str());
}

}  // namespace

AdPlaceholderLayout AdPlaceholderLayout::ForWindow(glm::vec2 window) noexcept {
    // The minimum is taken per axis. A 1280 by 720 window allows 1088 by 612, so the card keeps
    // its 560 by 420; a 400 by 300 window cuts it to 340 by 255.
    const glm::vec2 size = glm::min(kCardSize, window * kCardWindowShare);
    AdPlaceholderLayout layout;
    layout.cardMin = (window - size) * 0.5f;
    layout.cardMax = layout.cardMin + size;
    // The button hangs from the card's top right corner and keeps its size when the card shrinks.
    // At 1280 by 720 the card spans (360, 150) to (920, 570), which puts the button at (776, 166)
    // to (904, 218).
    layout.closeMax = {layout.cardMax.x - kInset, layout.cardMin.y + kInset + kCloseSize.y};
    layout.closeMin = layout.closeMax - kCloseSize;
    return layout;
}

// All four edges count as inside. The point must be in the same coordinates as the window size
// given to ForWindow.
bool AdPlaceholderLayout::OnClose(glm::vec2 point) const noexcept {
    return point.x >= closeMin.x && point.x <= closeMax.x && point.y >= closeMin.y &&
           point.y <= closeMax.y;
}

void PaintAdPlaceholder(const AdPlaceholder& shown, glm::vec2 window, ImFont* font,
                        ImDrawList& list) {
    if (!font)
        font = ImGui::GetFont();
    // The painter takes its rectangles from the same layout OnClose tests, so the drawn button and
    // its click area agree as long as both use the same window size.
    const AdPlaceholderLayout layout = AdPlaceholderLayout::ForWindow(window);
    // Later shapes cover earlier ones in a draw list, so the backdrop comes first, then the card,
    // then its content.
    list.AddRectFilled(ImVec2(0.f, 0.f), Im(window), ToImColor(kBackdrop));
    list.AddRectFilled(Im(layout.cardMin), Im(layout.cardMax), ToImColor(kCard), kRounding);

    const glm::vec2 card = layout.cardMax - layout.cardMin;
    const float middle = layout.cardMin.x + card.x * 0.5f;
    CentredText(list, font, kTitlePoints, {middle, layout.cardMin.y + card.y * kTitleRow}, kTitle);
    CentredText(list, font, kLinePoints, {middle, layout.cardMin.y + card.y * kKindRow},
                shown.format == AdFormat::Rewarded ? kRewardedKind : kInterstitialKind);
    // Rounded up, so 4.2 s left reads "5 s" and 0 appears only once the time is fully used. The
    // max keeps an overrun from counting below zero.
    const double left = std::max(0.0, shown.closesAfterSeconds - shown.elapsedSeconds);
    CentredText(list, font, kLinePoints, {middle, layout.cardMin.y + card.y * kCountdownRow},
                kClosesIn + std::to_string(static_cast<int>(std::ceil(left))) + kSecondsUnit);

    list.AddRectFilled(Im(layout.closeMin), Im(layout.closeMax), ToImColor(kCloseButton),
                       kRounding * 0.5f);
    CentredText(list, font, kLinePoints, (layout.closeMin + layout.closeMax) * 0.5f, kCloseLabel);

    // How much of the showing has run, along the card's lower edge.
    const glm::vec2 barMin{layout.cardMin.x + kInset * 2.f,
                           layout.cardMax.y - kInset * 2.f - kBarHeight};
    // Inset twice as far as the button: for a card from x 360 to 920 the bar runs from 392 to 888.
    const glm::vec2 barMax{layout.cardMax.x - kInset * 2.f, barMin.y + kBarHeight};
    list.AddRectFilled(Im(barMin), Im(barMax), ToImColor(kBarTrack), kBarHeight * 0.5f);
    // A duration of zero or less counts as finished, which also avoids the division. The clamp
    // keeps an overrun from drawing past the track.
    const float run = shown.closesAfterSeconds > 0.0
                          ? static_cast<float>(std::clamp(
                                shown.elapsedSeconds / shown.closesAfterSeconds, 0.0, 1.0))
                          : 1.f;
    // At the very start nothing is drawn over the track. A quarter of the way through, a bar from
    // 392 to 888 is filled up to 516.
    if (run > 0.f)
        list.AddRectFilled(Im(barMin), Im({glm::mix(barMin.x, barMax.x, run), barMax.y}),
                           ToImColor(kBarFill), kBarHeight * 0.5f);
}

}  // namespace hexisle
