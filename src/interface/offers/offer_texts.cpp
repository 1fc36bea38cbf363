// The texts of the offers.
#include "interface/offers/offer_texts.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace hexisle {

// Builds the countdown and length texts in small fixed buffers and returns them as strings.
std::string CountdownText(float remainingSeconds) {
    constexpr long kSecondsPerMinute = 60;
    constexpr long kMinutesPerHour = 60;
    // NaN and infinity count as 0 too, since neither can be converted to a whole number.
    const float remaining =
        std::isfinite(remainingSeconds) && remainingSeconds > 0.f ? remainingSeconds : 0.f;
    const auto whole = static_cast<long>(remaining);
    // For 3725, 3725 / 60 = 62 minutes and 62 % 60 = 2; the hour is dropped.
    const long minutes = (whole / kSecondsPerMinute) % kMinutesPerHour;
    const long seconds = whole % kSecondsPerMinute;
    // Both numbers stay within 0 to 59, so five characters and the terminator fit.
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%02ld:%02ld", minutes, seconds);
    return text.data();
}

std::string LengthText(float seconds) {
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), seconds);
    // A failed conversion gives no digits, leaving the suffix alone.
    std::string text(digits.data(), error == std::errc() ? end : digits.data());
    text += kSecondsSuffix;
    return text;
}

}  // namespace hexisle
